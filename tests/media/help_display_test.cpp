// The help window over the game's help file: topics, navigation, the list
// of topics, and what happens when the file or the register is damaged.

#include "media/help_display.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "media/help_browser.h"
#include "media/help_window.h"

namespace quendle {
namespace {

// Works on a copy of the built help file in a temporary game folder, so tests can delete or damage
// it. The register goes in a help subfolder of a second temporary folder, which does not exist
// until HelpDisplay makes it.
class HelpDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFile::copy(QStringLiteral(QUENDLE_GAME_DIR "/qndl.qch"), HelpFile())); }
    QString HelpFile() const { return game_.filePath("qndl.qch"); }
    QString Register() const { return cache_.filePath("help/qndl.qhc"); }
    // Creates the parent folders, then fills the file with 4096 'x' bytes, which are neither a
    // help file nor a register.
    static void WriteGarbage(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }

    QTemporaryDir game_, cache_;
};

TEST_F(HelpDisplayTest, TopicOfTheLanguage) {
    // Language 1 gets topic 1, the German start page; every other value, negative or out of range,
    // falls back to topic 2, the English one.
    EXPECT_EQ(HelpDisplay::TopicFor(1), 1);
    EXPECT_EQ(HelpDisplay::TopicFor(0), 2);
    EXPECT_EQ(HelpDisplay::TopicFor(-1), 2);
    EXPECT_EQ(HelpDisplay::TopicFor(7), 2);
}

TEST_F(HelpDisplayTest, BackForwardAndHomeWalkThePages) {
    HelpDisplay help(HelpFile(), Register());
    // The second argument is the language: 1 gives German buttons and pages, 0 English ones.
    ASSERT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::None);
    HelpWindow& window = *help.Window();
    HelpBrowser& browser = window.Browser();
    EXPECT_EQ(window.BackButton->text(), "Zurück");
    EXPECT_FALSE(window.BackButton->isEnabled());
    const QUrl start = browser.source();
    // The window title follows the page title. Opening a page enables Back, and going back in turn
    // enables Forward.
    browser.setSource(start.resolved(QUrl("boxes.html")));
    EXPECT_EQ(window.windowTitle(), "Kisten");
    EXPECT_TRUE(window.BackButton->isEnabled());
    window.BackButton->click();
    EXPECT_EQ(browser.source(), start);
    EXPECT_TRUE(window.ForwardButton->isEnabled());
    window.ForwardButton->click();
    EXPECT_EQ(browser.source().path(), "/help/de/boxes.html");
    window.HomeButton->click();
    EXPECT_EQ(browser.source(), start);
}

TEST_F(HelpDisplayTest, PagesShowTheirPictures) {
    HelpDisplay help(HelpFile(), Register());
    ASSERT_EQ(help.ShowTopic(2, 0), HelpDisplay::Failure::None);
    HelpBrowser& browser = help.Window()->Browser();
    browser.setSource(browser.source().resolved(QUrl("boxes.html")));
    const QVariant picture =
        browser.loadResource(QTextDocument::ImageResource, browser.source().resolved(QUrl("../pictures/box.png")));
    EXPECT_FALSE(QImage::fromData(picture.toByteArray()).isNull());
}

TEST_F(HelpDisplayTest, TopicListShowsThePlayersLanguageMarksThePageAndOpensOnOneClick) {
    HelpDisplay help(HelpFile(), Register());
    ASSERT_EQ(help.ShowTopic(2, 0), HelpDisplay::Failure::None);
    auto* topics = help.Window()->findChild<QHelpContentWidget*>();
    ASSERT_NE(topics, nullptr);
    // The list fills in the background.
    QTRY_COMPARE_WITH_TIMEOUT(topics->model()->rowCount(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(topics->currentIndex().isValid(), 10000);
    EXPECT_EQ(topics->currentIndex().data().toString(), "Quendle – Rules of the Game");
    EXPECT_TRUE(topics->isRowHidden(0, QModelIndex())) << "the German book is listed";
    EXPECT_FALSE(topics->isRowHidden(1, QModelIndex()));
    // The English book has twelve topics, and row 11 is the films page.
    EXPECT_EQ(topics->model()->rowCount(topics->currentIndex()), 12);
    // A single click on a topic opens its page.
    const QModelIndex films = topics->model()->index(11, 0, topics->currentIndex());
    // Scrolling first puts the row's rectangle inside the viewport, where the click lands.
    topics->scrollTo(films);
    QTest::mouseClick(topics->viewport(), Qt::LeftButton, {}, topics->visualRect(films).center());
    EXPECT_EQ(help.Window()->Browser().source().path(), "/help/en/films.html");

    // Asked again in German, the list follows.
    ASSERT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::None);
    EXPECT_FALSE(topics->isRowHidden(0, QModelIndex()));
    EXPECT_TRUE(topics->isRowHidden(1, QModelIndex()));
}

TEST_F(HelpDisplayTest, OneWindowIsReusedAndCloseHidesIt) {
    HelpDisplay help(HelpFile(), Register());
    ASSERT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::None);
    HelpWindow* first = help.Window();
    // Close only hides the window: the next ShowTopic shows the same window again, now in the new
    // language.
    help.Close();
    EXPECT_FALSE(first->isVisible());
    ASSERT_EQ(help.ShowTopic(2, 0), HelpDisplay::Failure::None);
    EXPECT_EQ(help.Window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Browser().source().path(), "/help/en/index.html");
    EXPECT_EQ(first->BackButton->text(), "Back");
}

TEST_F(HelpDisplayTest, MissingFileIsReportedAndNoWindowOpens) {
    QFile::remove(HelpFile());
    HelpDisplay help(HelpFile(), Register());
    // A missing file opens no window. FailureText builds the German message, whose two sentences
    // are separated by a carriage return.
    EXPECT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::Missing);
    EXPECT_EQ(help.Window(), nullptr);
    EXPECT_EQ(help.FailureText(HelpDisplay::Failure::Missing, 1),
              "Die Hilfedatei qndl.qch fehlt.\rBitte installiere das Spiel neu.");
}

TEST_F(HelpDisplayTest, DamagedFileIsReportedAsUnreadable) {
    QFile::remove(HelpFile());
    WriteGarbage(HelpFile());
    HelpDisplay help(HelpFile(), Register());
    EXPECT_EQ(help.ShowTopic(2, 0), HelpDisplay::Failure::Unreadable);
    EXPECT_EQ(help.Window(), nullptr);
    EXPECT_EQ(help.FailureText(HelpDisplay::Failure::Unreadable, 0),
              "The help file qndl.qch cannot be read.\rPlease install the game again.");
}

TEST_F(HelpDisplayTest, DamagedRegisterIsBuiltAfresh) {
    // A garbage register is not fatal: HelpDisplay builds it anew and opens the German start page.
    WriteGarbage(Register());
    HelpDisplay help(HelpFile(), Register());
    EXPECT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::None);
    EXPECT_EQ(help.Window()->Browser().source().path(), "/help/de/index.html");
}

// The register remembers where the file was; a game moved elsewhere (or a
// second copy) must still open its own file.
TEST_F(HelpDisplayTest, FileMovedSinceTheLastRunIsRegisteredAnew) {
    {
        // This scope ends the first HelpDisplay before the file is moved, so the register has
        // already recorded the old place.
        HelpDisplay help(HelpFile(), Register());
        ASSERT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::None);
    }
    QTemporaryDir moved;
    ASSERT_TRUE(QFile::rename(HelpFile(), moved.filePath("qndl.qch")));
    HelpDisplay help(moved.filePath("qndl.qch"), Register());
    ASSERT_EQ(help.ShowTopic(2, 0), HelpDisplay::Failure::None);
    EXPECT_EQ(help.Window()->windowTitle(), "Quendle – Rules of the Game");
}

TEST_F(HelpDisplayTest, RegisterInAFolderThatCannotBeMadeIsUnreadable) {
    // A file named blocked stands where the register folder would have to be made, so setting up
    // the register fails.
    WriteGarbage(cache_.filePath("blocked"));  // a file where the folder should be
    HelpDisplay help(HelpFile(), cache_.filePath("blocked/help/qndl.qhc"));
    EXPECT_EQ(help.ShowTopic(1, 1), HelpDisplay::Failure::Unreadable);
}

}  // namespace
}  // namespace quendle
