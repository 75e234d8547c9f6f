/*
 * Drives the hint feature through a real main window on three tiny levels. H starts a search whose
 * answer is drawn as a path without moving anything, and a move or a second request drops a
 * pending search. A push that leaves a box beyond recovery is marked at once, and Shift+H plays
 * the rest of the solution as a replay. Each test writes the levels and a settings file into a
 * temporary folder, opens the form at the chosen level, and presses keys on the play field widget.
 */
#include "ui/hint_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "flat_pictures.h"
#include "level_fixture.h"
#include "ui/main_form.h"
#include "ui/play_field_widget.h"
#include "ui/tool_bar.h"

namespace quendle {
namespace {

// Level 1: the figure walks one cell and pushes the box home. Level 2: one
// step left pushes the box against a wall that leads nowhere. Level 3: one
// step left pushes the block into the corner onto the only destination.
const char* const kLevels[] = {
    "NWalk",   "F#######", "F#    D#", "F#######", "B0301",   "C0101",                          //
    "NCorner", "F######",  "F#    #",  "F#   D#",  "F#    #", "F######", "B0202",     "C0302",  //
    "NBlock",  "F######",  "F#D   #",  "F#    #",  "F#    #", "F######", "K01010201", "B0202", "C0301",
};

class HintInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The pictures and the level file have to be in place before Open builds a form that reads
        // them.
        test::InstallFlatPictures();
        test::WriteLevelFile(dir_.filePath("qndl.dat").toStdString(), kLevels);
    }

    std::unique_ptr<TMainForm> Open(int level) {
        {
            // This QSettings lives only in the inner scope, so its values are written to the file
            // before the second instance below reads that file.
            QSettings store(dir_.filePath("settings.ini"), QSettings::IniFormat);
            store.setValue("V2/common/tongue", 0);
            store.setValue("V2/common/level", level);
        }
        // The form is handed a reference to store_, so store_ has to outlive the form.
        store_ = std::make_unique<QSettings>(dir_.filePath("settings.ini"), QSettings::IniFormat);
        auto form = std::make_unique<TMainForm>(dir_.path(), *store_, 3, pictures_);
        form->Animator().SetPausesOn(false);
        form->show();
        // Key clicks reach the play field only once the window is really exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    void Key(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Every key goes to the play field widget, Box, and not to the form.
        QTest::keyClick(&form.Box(), key, modifiers);
    }

    QTemporaryDir dir_;
    DialogPictures pictures_;
    std::unique_ptr<QSettings> store_;
};

TEST_F(HintInTheWindow, HShowsTheWalkAndPushWithoutMoving) {
    auto form = Open(1);
    Key(*form, Qt::Key_H);
    EXPECT_TRUE(form->Hints().Marks().Thinking());
    // qWaitFor keeps processing events until the path arrives or 10 s pass, so the answer can be
    // delivered while the test waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Hints().Marks().Path().empty(); }, 10000));
    EXPECT_EQ(form->Hints().Marks().Path(), (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_FALSE(form->Hints().Marks().Thinking());
    // The hint is only shown: the figure stays in its column and the level is still at its start.
    EXPECT_EQ(form->Game().board().Cursors[1].Col, 1);  // nothing moved
    EXPECT_EQ(form->Game().board().PlayState, kLevelStarted);

    Key(*form, Qt::Key_Right);  // the next move drops the hint
    EXPECT_TRUE(form->Hints().Marks().Path().empty());
}

TEST_F(HintInTheWindow, AMoveCancelsTheSearchOnItsWay) {
    auto form = Open(1);
    // The spy counts Finished signals. A search that a move has cancelled must send none, even
    // after the 300 ms wait below.
    QSignalSpy finished(&form->Hints().Worker(), &HintWorker::Finished);
    Key(*form, Qt::Key_H);
    Key(*form, Qt::Key_Right);
    // Busy turns false as soon as the move is handled, without waiting for the search.
    EXPECT_FALSE(form->Hints().Worker().Busy());
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(form->Hints().Marks().Path().empty());
    EXPECT_FALSE(form->Hints().Marks().Thinking());
}

TEST_F(HintInTheWindow, OnlyTheLastOfSeveralRequestsIsAnswered) {
    auto form = Open(1);
    // Two H presses in a row should yield exactly one Finished signal. The extra 200 ms wait
    // catches a late second one.
    QSignalSpy finished(&form->Hints().Worker(), &HintWorker::Finished);
    Key(*form, Qt::Key_H);
    Key(*form, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(HintInTheWindow, APushIntoACornerIsMarkedAndUndoClearsIt) {
    auto form = Open(2);
    Key(*form, Qt::Key_Left);
    // The box pushed left is listed as lost as soon as the move is made, without any H press.
    ASSERT_EQ(form->Hints().Marks().LostBoxes(), (std::vector<LostBox>{{2, 1}}));
    EXPECT_TRUE(form->Hints().Marks().isVisible());
    EXPECT_TRUE(form->Hints().Marks().Message().contains("Backspace"));
    Key(*form, Qt::Key_H);  // the hint says the same at once
    // While a lost box is known, H starts no search.
    EXPECT_FALSE(form->Hints().Worker().Busy());
    EXPECT_FALSE(form->Hints().Marks().LostBoxes().empty());
    // Undoing the push with Backspace clears both the marks and the message.
    Key(*form, Qt::Key_Backspace);
    EXPECT_TRUE(form->Hints().Marks().LostBoxes().empty());
    EXPECT_TRUE(form->Hints().Marks().Message().isEmpty());
}

TEST_F(HintInTheWindow, ABlockStuckOnADestinationIsMarked) {
    auto form = Open(3);
    Key(*form, Qt::Key_Left);
    // This one push is expected to list two lost-box entries.
    EXPECT_EQ(form->Hints().Marks().LostBoxes(), (std::vector<LostBox>{{1, 1}, {2, 2}}));
    EXPECT_TRUE(form->Hints().Marks().Message().contains("Backspace"));
}

TEST_F(HintInTheWindow, ShiftHPlaysTheSolutionFromHereAsAFilm) {
    auto form = Open(1);
    // The end of the film brings the level-end message: answered with No.
    bool messageShown = false;
    QTimer closer;
    // The timer fires every 20 ms and answers any modal dialog that is open with N. This is how
    // the level-end message that comes during the replay gets closed.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            messageShown = true;
            QTest::keyClick(dialog, Qt::Key_N);
        }
    });
    closer.start(20);
    // This step is made before Shift+H, so the replay has to start from the player's position.
    Key(*form, Qt::Key_Right);  // the player's own first step
    Key(*form, Qt::Key_H, Qt::ShiftModifier);
    // The replay runs from the event loop, so the wait keeps processing events until the level
    // reports it is finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Game().board().PlayState == kFinished; }, 10000));
    EXPECT_EQ(form->Replay().Text().substr(0, 1), "R");             // through the player's moves
    EXPECT_EQ(form->Game().board().SolvedFlags.substr(0, 1), "0");  // not solved by the player
    EXPECT_TRUE(messageShown);
}

}  // namespace
}  // namespace quendle
