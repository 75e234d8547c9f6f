/*
 * Drives a TMainForm built on a temporary folder that holds the three-level file from kLevels and
 * an INI settings file, then checks what the window shows and does: caption, toolbar texts and
 * enabled states, keys and clicks, dialogs, music restarts, the settings written on closing, and
 * repainted play-field images. Each test first calls Open, which writes the language and level
 * into the settings before the form reads them, then calls Show to wait until the window is on
 * screen. Keys go to the play field widget, not to the form. A modal dialog is answered by a timer
 * queued before the call that opens it, because that call only returns once the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <thread>

#include "dialog_script.h"
#include "flat_pictures.h"
#include "level/chiffre.h"
#include "level_fixture.h"
#include "recording_audio_device.h"
#include "pieces/cursor.h"
#include "pieces/picture_containers.h"
#include "ui/main_form.h"
#include "ui/play_field_widget.h"
#include "ui/save_game_dialog.h"
#include "ui/tongue_dialog.h"
#include "ui/tool_bar.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// Three levels, written to qndl.dat before each test; the name on each level's N line is the one
// the caption shows, as "Second" for level 2, and level 3 is the last one the clamp test can
// reach.
const char* const kLevels[] = {
    "NFirst", "SRR", "F   D", "B0200", "C0000",  //
    "NSecond", "F  D", "B0100", "C0000",          //
    "NThird", "F  D", "B0100", "C0000",
};

// Answers the next modal dialog by pressing a key on it.
void AnswerNextDialogWith(int key) {
    // A zero-delay single shot fires as soon as an event loop runs, and that loop is the dialog's
    // own modal loop, so the timer must be queued before the call that opens the dialog. The
    // ASSERT only leaves this lambda, not the test.
    QTimer::singleShot(0, [key] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, static_cast<Qt::Key>(key));
    });
}

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallFlatPictures();
        test::WriteLevelFile(dir_.filePath("qndl.dat").toStdString(), kLevels);
    }

    // The inner block's QSettings is destroyed before the second one opens the same file, so the
    // values reach the disk first. store_ outlives the returned form, which holds a reference to
    // it, and each call replaces it. Pauses are turned off so that move animations do not wait.
    std::unique_ptr<TMainForm> Open(int language = 0, int level = 1) {
        {
            QSettings store(SettingsPath(), QSettings::IniFormat);
            store.setValue("V2/common/tongue", language);
            store.setValue("V2/common/level", level);
        }
        store_ = std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
        auto form = std::make_unique<TMainForm>(dir_.path(), *store_, 3, pictures_);
        form->Animator().SetPausesOn(false);
        return form;
    }
    void Show(TMainForm& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Keys go to the play field, where moves are read.
    void Key(TMainForm& form, Qt::Key key) { QTest::keyClick(&form.Box(), key); }

    QString SettingsPath() const { return dir_.filePath("settings/quendle.ini"); }

    QTemporaryDir dir_;
    DialogPictures pictures_;
    std::unique_ptr<QSettings> store_;
};

// Language 1 gives the German texts, and level 2 shows the digit "2" and the level name "Second"
// in the caption.
TEST_F(MainFormTest, StartsTheStoredLevelWithCaptionDigitsAndButtons) {
    auto form = Open(1, 2);
    Show(*form);
    EXPECT_EQ(form->windowTitle(), "Quendle V2.3  -  Spiel:  Unbenannt  -  Stufe:  Second");
    EXPECT_EQ(form->Tools().LevelLabel1->text(), "2");
    EXPECT_EQ(form->Tools().LevelLabel->text(), "Stufe:");
    EXPECT_EQ(form->Tools().NextBtn->toolTip(), QString::fromUtf8("Ich mache mit der nächsten Stufe weiter."));
    EXPECT_FALSE(form->Tools().StartBtn->isEnabled());
    EXPECT_FALSE(form->Tools().BackBtn->isEnabled());
    EXPECT_FALSE(form->Tools().FilmBtn->isEnabled());  // no solution, no film
    EXPECT_GE(form->minimumWidth(), 854);  // room for the hint and collections buttons
    EXPECT_GE(form->minimumHeight(), 560);
}

TEST_F(MainFormTest, EnglishHintsSpeakEnglish) {
    auto form = Open(0);
    Show(*form);
    const ToolBar& t = form->Tools();
    const std::pair<const QAbstractButton*, const char*> cases[] = {
        {t.NewBtn, "I start a new game."},
        {t.LoadBtn, "I want to load a game."},
        {t.NextBtn, "I continue with the next level."},
    };
    for (const auto& [button, hint] : cases) EXPECT_EQ(button->toolTip(), hint);
}

// The first Open only writes the settings and makes store_; the form it returns is destroyed at
// once. The second form plays tune.mid on the recording device. EndTune is called on another
// thread, and nothing may answer there; the new "play" arrives only once processEvents runs the
// queued restart.
TEST_F(MainFormTest, MusicThatEndedOnTheSoundThreadStartsAgainFromTheEventLoop) {
    std::ofstream(dir_.filePath("tune.mid").toStdString()) << "MThd";
    test::RecordingAudioDevice device;
    Open();
    auto form = std::make_unique<TMainForm>(dir_.path(), *store_, 3, pictures_, &device);
    Show(*form);
    EXPECT_EQ(device.Take(), (std::vector<std::string>{"open tune.mid", "play"}));
    std::thread([&device] { device.EndTune(); }).join();
    EXPECT_TRUE(device.calls.empty()) << "answered on the sound thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(device.Take(), std::vector<std::string>{"play"});
}

// Level 99 lies beyond the three levels in the file, so the form starts the last one, level 3.
TEST_F(MainFormTest, StoredLevelOutsideTheFileIsClamped) {
    auto form = Open(0, 99);
    Show(*form);
    EXPECT_EQ(form->Game().board().LevelNumber, 3);
}

// Language -1 makes Show open the language dialog, so its answer is queued first; pressing the
// German button sets the language index to 1.
TEST_F(MainFormTest, FirstStartAsksForTheLanguage) {
    auto form = Open(-1);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TTongueDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->GermanBtn->click();
    });
    Show(*form);
    EXPECT_EQ(form->LanguageIndex(), 1);
    EXPECT_EQ(form->Tools().LevelLabel->text(), "Stufe:");
}

// Right enables Start and Back, and Backspace takes the step back to column 0, which disables Back
// again. The second Right of the next pair finishes the level and asks whether to keep the
// solution; the Y answer writes the film as a name line and the moves "RR", each ending in CRLF.
// Return then moves on to level 2.
TEST_F(MainFormTest, KeysPlayTheLevelAndTheButtonsFollow) {
    auto form = Open();
    Show(*form);
    Key(*form, Qt::Key_Right);
    EXPECT_TRUE(form->Tools().StartBtn->isEnabled());
    EXPECT_TRUE(form->Tools().BackBtn->isEnabled());
    Key(*form, Qt::Key_Backspace);
    EXPECT_EQ(form->Game().board().Cursors[1].Col, 0);
    EXPECT_FALSE(form->Tools().BackBtn->isEnabled());

    Key(*form, Qt::Key_Right);
    AnswerNextDialogWith(Qt::Key_Y);  // keep the solution
    Key(*form, Qt::Key_Right);
    EXPECT_EQ(form->Game().board().PlayState, kFinished);
    EXPECT_FALSE(form->Tools().BackBtn->isEnabled());
    EXPECT_TRUE(form->Tools().FilmBtn->isEnabled());
    std::ifstream film(dir_.filePath("films/1.qnf").toStdString(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(film)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Mr. Quillon\r\nRR\r\n");

    Key(*form, Qt::Key_Return);
    EXPECT_EQ(form->Game().board().LevelNumber, 2);
}

// Level1UpBtn raises the level to 2. Closing with a No answer returns false and keeps the window
// open. The second close is answered Yes, and its save dialog is cancelled, so the settings hold
// level 2, tongue 0, sound on and a non-empty geometry.
TEST_F(MainFormTest, ClosingAsksAndWritesTheSettings) {
    auto form = Open(0, 1);
    Show(*form);
    form->Tools().Level1UpBtn->click();
    AnswerNextDialogWith(Qt::Key_N);
    EXPECT_FALSE(form->close());  // answered No: the game goes on
    EXPECT_TRUE(form->isVisible());

    DialogScript script;  // quit: Yes; the save dialog that follows: Cancel
    script.Then<TYesNoDlg>([](TYesNoDlg* d) { QTest::keyClick(d, Qt::Key_Y); })
        .Then<TSaveGameDlg>([](TSaveGameDlg* d) { d->CancelBtn->click(); });
    EXPECT_TRUE(form->close());
    QSettings written(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(written.value("V2/common/level").toInt(), 2);
    EXPECT_EQ(written.value("V2/common/tongue").toInt(), 0);
    EXPECT_TRUE(written.value("V2/common/sound").toBool());
    EXPECT_FALSE(written.value("V2/common/MainForm/geometry").toByteArray().isEmpty());
}

// The click lands one and a half cells right of BoardLeft and half a cell below BoardTop, at the
// centre of the cell in column 1, row 0. b is a reference, so it shows the move record after the
// click.
TEST_F(MainFormTest, ClickOnTheBoardWalksTheFigure) {
    auto form = Open();
    Show(*form);
    const Board& b = form->Game().board();
    QTest::mouseClick(&form->Box(), Qt::LeftButton, {},
                      QPoint(b.BoardLeft + b.CellSize + b.CellSize / 2, b.BoardTop + b.CellSize / 2));
    EXPECT_EQ(b.MoveRecord, "R");
}

// What the play field shows now.
QImage Shown(TMainForm& form) { return form.Box().grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The play field after a full repaint, with the current figure drawn facing `direction`.
QImage RepaintedFacing(TMainForm& form, int direction) {
    // Repaints the whole board as it stands, grabs it, then draws the current figure on top, at
    // its cell, facing the given direction.
    form.BoardRestored(false);
    QImage image = Shown(form);
    const Board& b = form.Game().board();
    const CursorRecord& f = b.Cursors[b.CurrentCursor];
    QPainter painter(&image);
    TCursor(b.CellSize).Draw(painter, b.BoardLeft + f.Col * b.CellSize, b.BoardTop + f.Row * b.CellSize, direction);
    return image;
}

// After one step right the figure is in column 1, and the play field must match a full repaint
// with it facing east.
TEST_F(MainFormTest, MoveEndsShowingTheNewBoardWithTheFigureFacingTheMove) {
    auto form = Open();
    Show(*form);
    Key(*form, Qt::Key_Right);
    ASSERT_EQ(form->Game().board().Cursors[1].Col, 1);
    const QImage afterMove = Shown(*form);
    EXPECT_TRUE(afterMove == RepaintedFacing(*form, kEast));
}

// The refused move changes nothing on the board but turns the figure, so the picture differs from
// before and matches a repaint facing west.
TEST_F(MainFormTest, RefusedMoveLeavesTheFigureFacingTheDirection) {
    auto form = Open();
    Show(*form);
    const QImage before = Shown(*form);
    Key(*form, Qt::Key_Left);  // the figure stands at the level's left edge
    ASSERT_EQ(form->Game().board().Cursors[1].Col, 0);
    const QImage afterRefusal = Shown(*form);
    EXPECT_FALSE(afterRefusal == before);
    EXPECT_TRUE(afterRefusal == RepaintedFacing(*form, kWest));
}

}  // namespace
}  // namespace quendle
