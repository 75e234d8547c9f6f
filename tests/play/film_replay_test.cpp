/*
 * Exercises FilmReplay against a real PlayController. The fixture writes a two-level file into a
 * fresh temporary folder, starts level 1, and gives the controller a ReplayView that logs its
 * calls as text. A test starts a film with Start, then advances it with Step or Tick; Tick honours
 * the pace and the pause. It then checks the board through B(), the view log and the replay's own
 * state. Step is also called from inside the view's message hook, to show that a tick arriving
 * while a letter is still running does nothing.
 */
#include "play/film_replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "level/chiffre.h"
#include "level_fixture.h"

namespace quendle {
namespace {

// Records the questions and refusals; a hook runs while a message is shown,
// as the timer does while the message dialog waits for the player.
class ReplayView : public GameView {
public:
    // Each logged call as text. Tests compare the whole list, so logging one more call changes
    // expectations such as the single solved message.
    std::vector<std::string> calls;
    // Runs inside AskText, so a test can tick the replay while the solved message is on screen.
    std::function<void()> whileAsking;

    bool Ask(int number) override {
        calls.push_back("ask " + std::to_string(number));
        return true;
    }
    // Logs before running the hook, and always answers yes.
    bool AskText(int number, const std::string& text) override {
        calls.push_back("ask " + std::to_string(number) + " " + text);
        if (whileAsking) whileAsking();
        return true;
    }
    void PlaySound(int number) override { calls.push_back("sound " + std::to_string(number)); }
    int LanguageIndex() const override { return 0; }
    void LevelLoaded(bool) override {}
    void BoardRestored(bool) override {}
    void ButtonsChanged() override {}
    void ShowLoadError(const std::string& message) override { calls.push_back("error " + message); }
    void RefuseFeedback(int direction) override { calls.push_back("refuse " + std::to_string(direction)); }
    void SelectionChanged(int from, int to, bool) override {
        calls.push_back("select " + std::to_string(from) + ">" + std::to_string(to));
    }
    bool SaveFilm() override { return true; }
    void OnStep(const FigureStep&) override {}
    void OnBoxPush(const BoxPushEvent&) override {}
    void OnBlockPush(const BlockPushEvent&) override {}
    void OnTurnstileTurn(const TurnstileTurnEvent&) override {}
    void OnBlockSunk(const BlockSinkEvent&) override {}
    void OnBoxPushFinished() override {}
};

// Level 1: a box two pushes from its destination, solved by its stored
// solution. Level 2: two figures.
const char* const kLevels[] = {
    "NPush", "SRRRRRR", "F       D", "B0500", "C0000",  //
    "NTwo",  "F    ",   "F    ",     "C0000", "C0001",
};

class FilmReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid and the test name keep concurrent runs and separate tests out of each other's
        // folders; remove_all clears anything an earlier run left behind.
        folder_ =
            std::filesystem::temp_directory_path() / ("quendle-replay-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        test::WriteLevelFile(folder_ / "qndl.dat", kLevels);
        game_ = std::make_unique<PlayController>(view_, folder_, 5);
        // Progress is set by hand: two levels, none solved. This lets a test show that a replayed
        // solution leaves SolvedFlags at "00".
        game_->board().LevelCount = 2;
        game_->board().SolvedFlags = "00";
        game_->board().LevelNumber = 1;
        ASSERT_TRUE(game_->StartLevel(true));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Ticks until the replay is over; returns how many ticks ran a letter.
    int TickToTheEnd() {
        int letters = 0;
        // The 100-tick cap ends the loop even if a replay never leaves kReplayRunning. Only ticks
        // where Step returned true are counted, so a refused or unknown letter still counts its
        // tick.
        for (int tick = 0; tick < 100 && B().PlayState == kReplayRunning; ++tick) letters += replay_.Step(*game_);
        return letters;
    }
    const Board& B() const { return game_->board(); }

    std::filesystem::path folder_;
    // Declared before game_, so it is built before, and destroyed after, the controller it is
    // passed to.
    ReplayView view_;
    std::unique_ptr<PlayController> game_;
    FilmReplay replay_;
};

TEST_F(FilmReplayTest, TheStoredSolutionPlaysToTheEndWithoutTouchingTheProgress) {
    game_->FormKeyDown(GameKey::Right);  // moves before the replay are forgotten
    ASSERT_TRUE(replay_.Start(*game_, B().StoredSolution));
    EXPECT_EQ(B().PlayState, kReplayRunning);
    // Start went back to the level's start and undid the Right key, so the figure is at column 0
    // again.
    EXPECT_EQ(B().Cursors[1].Col, 0);
    EXPECT_TRUE(game_->StartEnabled());
    EXPECT_FALSE(game_->BackEnabled());

    // Six letters, six ticks: four steps bring the figure beside the box at column 5, and two
    // pushes move the box to column 7, the destination.
    EXPECT_EQ(TickToTheEnd(), 6);
    EXPECT_EQ(B().PlayState, kFinished);
    EXPECT_EQ(B().Boxes[1].Col, 7);
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().SolvedFlags, "00");
    EXPECT_EQ(view_.calls, std::vector<std::string>{"ask 10 He, it's easy, isn't it?"});
    EXPECT_FALSE(game_->BackEnabled());  // no undo snapshots were taken
    EXPECT_FALSE(replay_.Step(*game_));  // a finished replay does nothing more
}

TEST_F(FilmReplayTest, OneLetterPerTickAndNoneWhileTheLastOneIsStillRunning) {
    ASSERT_TRUE(replay_.Start(*game_, "RRRRRR"));
    int nested = -1;
    // nested stays -1 unless the hook runs. TickToTheEnd reaches the solving letter, whose message
    // calls the hook, and the Step made there must return 0.
    view_.whileAsking = [&] { nested = replay_.Step(*game_); };
    EXPECT_TRUE(replay_.Step(*game_));
    EXPECT_EQ(B().Cursors[1].Col, 1);
    EXPECT_EQ(replay_.Position(), 2u);
    TickToTheEnd();
    EXPECT_EQ(nested, 0);  // the tick during the solved message ran nothing
    EXPECT_FALSE(replay_.Busy());
}

TEST_F(FilmReplayTest, RefusedAndUnknownLettersPassSilentlyAndAFailedFilmEndsFinished) {
    ASSERT_TRUE(replay_.Start(*game_, "LUCxR"));
    // Five ticks for five letters, though only the final R moves. L meets the border, U has no row
    // above, C has no second figure and x is unknown.
    EXPECT_EQ(TickToTheEnd(), 5);
    EXPECT_EQ(B().PlayState, kFinished);
    EXPECT_EQ(B().Cursors[1].Col, 1);
    EXPECT_TRUE(view_.calls.empty());  // no refusal, no selection, no message
}

// An empty film still needs one Step to finish, and that Step returns true.
TEST_F(FilmReplayTest, AnEmptyFilmEndsAtTheFirstTick) {
    ASSERT_TRUE(replay_.Start(*game_, ""));
    EXPECT_TRUE(replay_.Step(*game_));
    EXPECT_EQ(B().PlayState, kFinished);
    EXPECT_EQ(B().Cursors[1].Col, 0);
}

// Level 2 has figure 1 at row 0 and figure 2 at row 1, both in column 0. C hands control to figure
// 2 before R runs.
TEST_F(FilmReplayTest, CSelectsTheNextFigureOnALevelWithTwo) {
    game_->board().LevelNumber = 2;
    ASSERT_TRUE(game_->StartLevel(true));
    ASSERT_TRUE(replay_.Start(*game_, "CR"));
    TickToTheEnd();
    EXPECT_EQ(B().CurrentCursor, 2);
    EXPECT_EQ(B().Cursors[2].Col, 1);
    EXPECT_EQ(B().Cursors[1].Col, 0);
}

TEST_F(FilmReplayTest, StoppingLoadsTheLevelAtItsStart) {
    ASSERT_TRUE(replay_.Start(*game_, "RRRRRR"));
    replay_.Step(*game_);
    replay_.Step(*game_);
    // Stopping after two letters reloads the level instead of leaving the figure at column 2, and
    // the stopped replay runs nothing more.
    replay_.Stop(*game_);
    EXPECT_EQ(B().PlayState, kLevelStarted);
    EXPECT_EQ(B().Cursors[1].Col, 0);
    EXPECT_FALSE(replay_.Step(*game_));
}

TEST_F(FilmReplayTest, KeysDuringTheReplayMoveNothing) {
    ASSERT_TRUE(replay_.Start(*game_, "RR"));
    // Keys are ignored while a film runs: neither the figure nor the play state changes.
    game_->FormKeyDown(GameKey::Right);
    EXPECT_EQ(B().Cursors[1].Col, 0);
    EXPECT_EQ(B().PlayState, kReplayRunning);
}

TEST_F(FilmReplayTest, PaceSetsTheTicksBetweenLetters) {
    struct Case {
        int presses;  // + when positive, - when negative
        int ticks;    // ticks until the film of six letters ends
    };
    // From the table: one press slower gives nine ticks per letter, five presses give sixty-one.
    // Five presses faster run five letters per tick, so six letters need two ticks.
    const Case cases[] = {
        {0, 6},        // the usual pace: one letter per tick
        {-1, 6 * 9},   // slower
        {-5, 6 * 61},  // the slowest, and no slower
        {+5, 2},       // the fastest, and no faster: five letters a tick
    };
    for (const Case& c : cases) {
        // Start is called again for each case. The last test shows that Start resets the pace, so
        // presses do not add up across cases.
        ASSERT_TRUE(replay_.Start(*game_, "RRRRRR"));
        for (int n = 0; n < std::abs(c.presses); ++n) c.presses > 0 ? replay_.Faster() : replay_.Slower();
        int ticks = 0;
        // The cap of 1000 lies above the slowest case, 366 ticks, so only a replay that never ends
        // stops here.
        while (B().PlayState == kReplayRunning && ticks < 1000) {
            replay_.Tick(*game_);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.presses;
        EXPECT_EQ(B().Boxes[1].Col, 7) << c.presses;
    }
    // Checked after the +5 case, which runs last.
    EXPECT_TRUE(replay_.QuickMoves());
}

TEST_F(FilmReplayTest, PausedReplayWaitsAndStepsOneLetterAtATime) {
    // The third argument is kept as the film's Name.
    ASSERT_TRUE(replay_.Start(*game_, "RRRRRR", "Anna"));
    EXPECT_EQ(replay_.Name(), "Anna");
    EXPECT_FALSE(replay_.StepPaused(*game_));  // not paused: no single steps
    replay_.TogglePause();
    // Fifty paused ticks run nothing. StepPaused then runs exactly one letter, and after unpausing
    // one Tick runs the next letter.
    for (int tick = 0; tick < 50; ++tick) replay_.Tick(*game_);
    EXPECT_EQ(B().Cursors[1].Col, 0);
    EXPECT_TRUE(replay_.StepPaused(*game_));
    EXPECT_EQ(B().Cursors[1].Col, 1);
    replay_.TogglePause();
    replay_.Tick(*game_);
    EXPECT_EQ(B().Cursors[1].Col, 2);
    // A new film starts unpaused at the usual pace.
    replay_.TogglePause();
    replay_.Faster();
    ASSERT_TRUE(replay_.Start(*game_, "RR"));
    EXPECT_FALSE(replay_.Paused());
    EXPECT_EQ(replay_.Pace(), FilmReplay::kDesignPace);
}

}  // namespace
}  // namespace quendle
