#pragma once
// The game's help window: the list of topics beside the page, with back,
// forward and home.

#include <QUrl>
#include <QWidget>

class QHelpContentWidget;
class QHelpEngine;
class QToolButton;

namespace quendle {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QHelpEngine& engine, QWidget* parent = nullptr);

    // Shows `page`; home leads back to `start`. The window's own buttons
    // and its list of topics speak the language.
    void Open(const QUrl& page, const QUrl& start, int languageIndex);

    HelpBrowser& Browser() { return *browser_; }
    QToolButton *BackButton, *ForwardButton, *HomeButton;

private:
    void MarkTopic(const QUrl& page);
    // The list shows the book of the window's language only.
    void ShowOnlyTheLanguage();

    QHelpContentWidget* topics_;
    HelpBrowser* browser_;
    QUrl start_;
    int languageIndex_ = 0;
};

}  // namespace quendle
