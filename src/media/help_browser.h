#pragma once
// Shows the pages of the help file: qthelp:// addresses are read from the
// help engine, links to the web go to the desktop's browser.

#include <QTextBrowser>

class QHelpEngineCore;

namespace quendle {

class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QHelpEngineCore& engine_;
};

}  // namespace quendle
