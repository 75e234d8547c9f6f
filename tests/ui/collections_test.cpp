/*
 * Drives the main window through opening Sokoban collections and returning to the game's own
 * levels. SetUp writes two own levels, a two-level XSB file and settings naming level 2, then
 * shows a TMainForm built on them. The tests check that solved flags for the own levels and for a
 * collection are saved apart and brought back. They also check that a file without levels leaves
 * the board unchanged after one message, and that the collections dialog opens a chosen file and
 * then offers it again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "flat_pictures.h"
#include "level_fixture.h"
#include "store/collection_folder.h"
#include "ui/collections_dialog.h"
#include "ui/main_form.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

const char* const kOwnLevels[] = {
    "NFirst",  "F#######", "F#    D#", "F#######", "B0301", "C0101",  //
    "NSecond", "F#######", "F#    D#", "F#######", "B0301", "C0101",
};

const char* const kSokoban = "Title: Two rooms\n\n; One\n#####\n#@$.#\n#####\n\n; Two\n######\n#@ $.#\n######\n";

// Answers every modal dialog that comes up with `key`, counting them.
class DialogAnswerer {
public:
    explicit DialogAnswerer(Qt::Key key) {
        // Polls every 20 ms and presses the key on whatever modal widget is active, because a
        // modal dialog runs its own event loop and blocks the call that opened it. A dialog still
        // open at the next poll is counted again.
        QObject::connect(&timer_, &QTimer::timeout, [this, key] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                ++answered;
                QTest::keyClick(dialog, key);
            }
        });
        timer_.start(20);
    }
    int answered = 0;

private:
    QTimer timer_;
};

class Collections : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallFlatPictures();
        test::WriteLevelFile(dir_.filePath("qndl.dat").toStdString(), kOwnLevels);
        std::ofstream(collection_.toStdString()) << kSokoban;
        {
            QSettings store(dir_.filePath("settings.ini"), QSettings::IniFormat);
            store.setValue("V2/common/tongue", 0);
            store.setValue("V2/common/level", 2);
        }
        store_ = std::make_unique<QSettings>(dir_.filePath("settings.ini"), QSettings::IniFormat);
        form_ = std::make_unique<TMainForm>(dir_.path(), *store_, 2, pictures_);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Members are built in this order, so dir_ exists before collection_ uses it. They are
    // destroyed in reverse, so form_ goes before the store_ and pictures_ it was constructed from.
    QTemporaryDir dir_;
    QString collection_ = dir_.filePath("rooms.xsb");
    DialogPictures pictures_;
    std::unique_ptr<QSettings> store_;
    std::unique_ptr<TMainForm> form_;
};

TEST_F(Collections, OpenAndLeaveKeepingEachOnesProgressApart) {
    Board& board = form_->Game().board();
    board.GameName = "Ann";
    board.SolvedFlags = "01";  // the game's own level 2
    ASSERT_TRUE(form_->OpenCollection(collection_));
    EXPECT_EQ(form_->windowTitle(), "Quendle V2.3  -  Two rooms  -  Game:  Ann  -  Level:  One");
    EXPECT_EQ(board.LevelCount, 2);
    EXPECT_EQ(board.SolvedFlags, "00");  // nothing solved here yet
    std::ifstream own(dir_.filePath("games/Ann.qns").toStdString());
    std::string ownFlags;
    std::getline(own, ownFlags);
    // Opening the collection first saves the own levels' flags to the game's file.
    EXPECT_EQ(ownFlags.substr(0, 2), "01");  // kept when the collection took the board

    board.SolvedFlags = "10";
    // Returning loads the level the settings name and the flags saved earlier. It also saves the
    // collection's flags in the collection's own folder from CollectionFolder.
    ASSERT_TRUE(form_->OpenOwnLevels());
    EXPECT_EQ(board.LevelName, "Second");  // the level the settings keep
    EXPECT_EQ(board.SolvedFlags.substr(0, 2), "01");
    const std::filesystem::path store = CollectionFolder(dir_.path().toStdString(), collection_.toStdString());
    std::ifstream kept(store / "games" / "Ann.qns");
    std::string keptFlags;
    std::getline(kept, keptFlags);
    EXPECT_EQ(keptFlags.substr(0, 2), "10");

    ASSERT_TRUE(form_->OpenCollection(collection_));
    EXPECT_EQ(board.SolvedFlags.substr(0, 2), "10");
}

TEST_F(Collections, AFileWithoutLevelsLeavesTheBoardAsItWas) {
    const QString noise = dir_.filePath("noise.xsb");
    // The length 10 is given explicitly because the text starts with a zero byte, which would end
    // a plain C string at once.
    std::ofstream(noise.toStdString(), std::ios::binary) << std::string("\x00\x01\x02 binary", 10);
    const QString caption = form_->windowTitle();
    DialogAnswerer answer(Qt::Key_Return);
    EXPECT_FALSE(form_->OpenCollection(noise));
    // One answered dialog: the message about the file.
    EXPECT_EQ(answer.answered, 1);  // the message
    EXPECT_EQ(form_->windowTitle(), caption);
    EXPECT_EQ(form_->Game().board().LevelName, "Second");
}

TEST_F(Collections, TheDialogOpensAChosenFileAndRemembersIt) {
    form_->CollectionsDlg().SetFileChooser([this] { return collection_; });
    // Clicks the file button 50 ms after CollectionsBtnClick has started its modal loop. The
    // chooser set above returns the collection without opening a file window.
    QTimer::singleShot(50, [this] { form_->CollectionsDlg().FileBtn->click(); });
    form_->CollectionsBtnClick();
    EXPECT_EQ(form_->Game().board().LevelName, "One");

    // Next time the file is offered among the recent ones, after the game's own levels.
    QTimer::singleShot(50, [this] {
        QListWidget& list = *form_->CollectionsDlg().ListBox;
        ASSERT_GE(list.count(), 2);
        EXPECT_EQ(list.item(list.count() - 1)->text(), "rooms.xsb");
        // Row 0 holds the game's own levels, so choosing it brings back level Second from the
        // settings.
        list.setCurrentRow(0);
        form_->CollectionsDlg().OKBtn->click();
    });
    form_->CollectionsBtnClick();
    EXPECT_EQ(form_->Game().board().LevelName, "Second");
}

}  // namespace
}  // namespace quendle
