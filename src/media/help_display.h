#pragma once
// The game's help: opens the help file beside the game at the start topic
// of a language, in one help window that is reused and closed with the game.

#include <QPointer>
#include <QString>
#include <memory>

class QHelpEngine;

namespace quendle {

class HelpWindow;

class HelpDisplay {
public:
    enum class Failure { None, Missing, Unreadable };

    // `helpFile` is the compiled help; `collectionFile` is the help engine's
    // own register, which must lie in a writable folder.
    HelpDisplay(const QString& helpFile, const QString& collectionFile);
    ~HelpDisplay();
    HelpDisplay(const HelpDisplay&) = delete;
    HelpDisplay& operator=(const HelpDisplay&) = delete;

    // Topic 1 is the German start page, topic 2 the English one.
    static int TopicFor(int languageIndex) { return languageIndex == 1 ? 1 : 2; }
    // The register in the player's cache folder.
    static QString DefaultCollectionFile();
    // What the player is told when the help cannot be shown.
    QString FailureText(Failure failure, int languageIndex) const;

    // Shows the window at `topic`, its buttons in the language.
    Failure ShowTopic(int topic, int languageIndex);
    // Closes the window; the next ShowTopic opens it again.
    void Close();

    // The window once a topic was shown, else null.
    HelpWindow* Window() const;

private:
    bool SetUpEngine();
    bool Register();

    QString helpFile_;
    QString collectionFile_;
    std::unique_ptr<QHelpEngine> engine_;
    QPointer<HelpWindow> window_;
};

}  // namespace quendle
