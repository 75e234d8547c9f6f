/*
 * Exercises PlayController end to end through FakeView, which logs every request from the
 * controller as a line of text and answers its questions with a value the test sets. Each test
 * gets its own temporary folder holding the levels of kLevels and a controller built on that
 * folder. Level 1 is started by Start, which also fixes the cell layout and empties the log. Tests
 * then send keys, clicks, drags and button presses and check the move record, play state,
 * positions, the move and push counters, and the exact lines the view received. Start has to run
 * before any click, because Click computes pixels from the layout that Start sets.
 */
#include "play/play_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "level/chiffre.h"
#include "level_fixture.h"

namespace quendle {
namespace {

// Records what the controller asks of the window and answers as scripted.
class FakeView : public GameView {
public:
    // One text line per call, in call order. The tests match these strings exactly, so changing a
    // format here means changing every expected string.
    std::vector<std::string> calls;
    // Returned by both Ask and AskText. Tests set it to false to decline: the current moves stay
    // when the question is about leaving, and SaveFilm is skipped when the question is about
    // keeping a solution.
    bool answer = true;
    // Returned as the language index. 0 gives the English texts and 1 the German ones that the
    // tests check.
    int language = 0;
    // Counts SaveFilm calls, so tests can see whether a yes to the solution question led to
    // saving.
    int filmsSaved = 0;

    bool Ask(int number) override {
        calls.push_back("ask " + std::to_string(number));
        return answer;
    }
    bool AskText(int number, const std::string& text) override {
        calls.push_back("ask " + std::to_string(number) + " " + text);
        // Runs while the question is still open. This lets a test read the controller's counters
        // at that moment, as the moves-while-asking test does.
        if (whileAsking) whileAsking();
        return answer;
    }
    std::function<void()> whileAsking;
    void PlaySound(int number) override { calls.push_back("sound " + std::to_string(number)); }
    int LanguageIndex() const override { return language; }
    void LevelLoaded(bool changed) override { calls.push_back(changed ? "loaded new" : "loaded again"); }
    void BoardRestored(bool terrain) override { calls.push_back(terrain ? "restored terrain" : "restored"); }
    void ButtonsChanged() override {}
    void ShowLoadError(const std::string& message) override { calls.push_back("error " + message); }
    void RefuseFeedback(int direction) override { calls.push_back("refuse " + std::to_string(direction)); }
    // newFirst only adds a suffix, so "select 1>2" stands for a change from figure 1 to figure 2
    // without it.
    void SelectionChanged(int from, int to, bool newFirst) override {
        calls.push_back("select " + std::to_string(from) + ">" + std::to_string(to) + (newFirst ? " new first" : ""));
    }
    bool SaveFilm() override {
        ++filmsSaved;
        return true;
    }
    void OnStep(const FigureStep&) override {}
    void OnBoxPush(const BoxPushEvent&) override {}
    void OnBlockPush(const BlockPushEvent&) override {}
    void OnTurnstileTurn(const TurnstileTurnEvent&) override {}
    void OnBlockSunk(const BlockSinkEvent&) override {}
    void OnBoxPushFinished() override {}
    void MarkChanged() override { calls.push_back("mark"); }

    // Linear search for an exact line anywhere in the log; order and repeats are ignored.
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

// Levels: 1 a box two pushes from its destination; 2 three figures in a row;
// 3 water and a block; 5 a four-armed turnstile; 6 a row with a pyramid;
// 7 a box, water and a destination, two figures; 8 a four-armed turnstile and
// two figures.
const char* const kLevels[] = {
    "NPush",     "SRRRRRR", "F       D", "B0500",  "C0000",                                 //
    "NThree",    "F     ",  "F     ",    "F     ", "C0000",     "C0200", "C0400",           //
    "NSink",     "F  W",    "K01010100", "C0000",                                           //
    "NBroken",   "F ",      "B0x00",                                                        //
    "NCarousel", "F   ",    "F   ",      "F   ",   "D04000101", "C0200",                    //
    "NRow",      "F  P ",   "C0000",                                                        //
    "NPond",     "F     ",  "F  W  ",    "F     ", "F    D",    "B0202", "C0000", "C0400",  //
    "NRides",    "F    ",   "F    ",     "F    ",  "D04000101", "C0200", "C0302",
};

class PlayControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the test's name, so no two tests write into the same files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("quendle-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // remove_all first clears whatever an aborted earlier run may have left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        test::WriteLevelFile(folder_ / "qndl.dat", kLevels);
        game_ = std::make_unique<PlayController>(view_, folder_, 5);
        // Set by hand to the eight levels written above. SolvedFlags holds one character per
        // level, and '1' marks a solved level, as the solving test shows.
        game_->board().LevelCount = 8;
        game_->board().SolvedFlags = "00000000";
        Start(1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Used by SetUp and by tests that switch levels. An ASSERT failure here only returns from this
    // helper, so the calling test runs on.
    void Start(int level) {
        game_->board().LevelNumber = level;
        ASSERT_TRUE(game_->StartLevel(true));
        Board& b = game_->board();
        b.CellSize = 10;  // the layout of the window: cells of 10 pixels at (100, 50)
        b.BoardLeft = 100;
        b.BoardTop = 50;
        // Clearing here means each test sees only the calls its own actions caused, not those from
        // loading the level.
        view_.calls.clear();
    }
    void Keys(const std::vector<GameKey>& keys) {
        for (GameKey k : keys) game_->FormKeyDown(k);
    }
    // Presses the centre of a cell. Row 2, column 3 gives x = 100 + 30 + 5 = 135 and y = 50 + 20 +
    // 5 = 75, which the controller maps back to that cell through the layout Start set.
    void Click(int row, int col) { game_->BoxMouseDown(100 + col * 10 + 5, 50 + row * 10 + 5); }
    const Board& B() const { return game_->board(); }

    std::filesystem::path folder_;
    FakeView view_;
    std::unique_ptr<PlayController> game_;
};

TEST_F(PlayControllerTest, ArrowKeysMoveAndRecordLetters) {
    Keys({GameKey::Right, GameKey::Up, GameKey::Right});
    // The refused Up writes no letter and reaches the view as refuse 1.
    EXPECT_EQ(B().MoveRecord, "RR");  // up was refused
    EXPECT_TRUE(view_.Called("refuse 1"));
    EXPECT_EQ(B().PlayState, kMovesMade);
    // The two accepted steps are enough to enable restart and undo.
    EXPECT_TRUE(game_->StartEnabled());
    EXPECT_TRUE(game_->BackEnabled());
}

TEST_F(PlayControllerTest, SolvingAsksToKeepTheSolutionAndMarksTheLevel) {
    // Five steps leave the level one push short; the sixth Right solves it.
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(B().PlayState, kMovesMade);
    game_->FormKeyDown(GameKey::Right);
    EXPECT_EQ(B().PlayState, kFinished);
    // Only the first flag changes, the one for level 1.
    EXPECT_EQ(B().SolvedFlags, "10000000");
    EXPECT_EQ(B().MoveRecord, "RRRRRR");
    EXPECT_TRUE(view_.Called("sound 1"));
    EXPECT_TRUE(view_.Called("ask 11 Hurrah, you did it! Shall I save your solution?"));
    EXPECT_EQ(view_.filmsSaved, 1);
    EXPECT_FALSE(game_->BackEnabled());
    // Only Enter works now: it goes to the next level.
    game_->FormKeyDown(GameKey::Left);
    // Left is ignored once the level has ended, so the level number stays at 1.
    EXPECT_EQ(B().LevelNumber, 1);
    game_->FormKeyDown(GameKey::Enter);
    EXPECT_EQ(B().LevelNumber, 2);
}

TEST_F(PlayControllerTest, MovesCountTheSolvingMoveWhileTheLevelEndAsks) {
    int movesWhileAsking = -1;
    // The lambda runs inside AskText. The value -1 stays if the question never comes.
    view_.whileAsking = [&] { movesWhileAsking = game_->Moves(); };
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(movesWhileAsking, 6);
    EXPECT_EQ(game_->Moves(), 6);
    EXPECT_EQ(game_->BestMoves(), 6);
}

TEST_F(PlayControllerTest, BestResultKeepsTheFewestMovesPerLevel) {
    // No best result is stored for level 1 yet, so BestMoves converts to false.
    EXPECT_FALSE(game_->BestMoves());
    // The entry for level 2 must come through unchanged, since only level 1 is played.
    game_->SetBestResults({{1, 7}, {2, 3}});
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    // The 6 moves beat the seeded 7.
    EXPECT_EQ(game_->BestMoves(), 6);
    Start(1);
    Keys({GameKey::Left, GameKey::Right, GameKey::Left});  // one wasted move: 7 in all
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(B().PlayState, kFinished);
    // The longer second solution leaves the kept 6 in place.
    EXPECT_EQ(game_->BestMoves(), 6);
    EXPECT_EQ(game_->BestResults(), (std::map<int, int>{{1, 6}, {2, 3}}));
}

TEST_F(PlayControllerTest, FewerMovesThanTheStoredSolutionIsPraisedInGerman) {
    view_.language = 1;
    view_.answer = false;
    game_->board().StoredSolution = "RRRRRRRR";  // 6 moves + 1 < 8
    // With answer false the solution is not saved, so filmsSaved stays 0.
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_TRUE(view_.Called("ask 11 Hurra, Du hast weniger Züge benötigt als ich. Soll ich Deine Lösung speichern?"));
    EXPECT_EQ(view_.filmsSaved, 0);
}

TEST_F(PlayControllerTest, FewerMovesCountsTheSolvingMove) {
    struct Case {
        std::size_t solutionLength;
        bool fewer;
    };
    // Each case restarts level 1 and fakes a longer game by putting UDU in front of the record, so
    // the solving Right becomes the ninth letter. A stored solution of 10 draws the praise and one
    // of 9 the plain message. That split only holds if the solving move is counted.
    for (const Case c : {Case{10, true}, Case{9, false}}) {
        Start(1);
        game_->board().StoredSolution = std::string(c.solutionLength, 'R');
        Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
        game_->board().MoveRecord.insert(0, "UDU");  // 8 letters before the solving move
        game_->FormKeyDown(GameKey::Right);
        const std::string praise = "ask 11 Hurrah, you needed fewer moves than I. Shall I save your solution?";
        // The failure message names the case by its solution length.
        EXPECT_EQ(view_.Called(praise), c.fewer) << c.solutionLength;
        EXPECT_EQ(view_.Called("ask 11 Hurrah, you did it! Shall I save your solution?"), !c.fewer);
    }
}

TEST_F(PlayControllerTest, KeysFollowThePlayState) {
    struct Case {
        std::uint8_t state;
        GameKey key;
        const char* record;  // the record afterwards
        int level;           // the level afterwards
        std::uint8_t stateAfter;
    };
    // During a replay or after the end, only Enter acts, loading level 2 in the started state. At
    // the start, any key except Backspace counts as play, even one that records nothing.
    const Case cases[] = {
        {kReplayRunning, GameKey::Right, "", 1, kReplayRunning},
        {kReplayRunning, GameKey::Backspace, "", 1, kReplayRunning},
        {kReplayRunning, GameKey::Enter, "", 2, kLevelStarted},
        {kFinished, GameKey::Right, "", 1, kFinished},
        {kFinished, GameKey::Space, "", 1, kFinished},
        {kFinished, GameKey::Enter, "", 2, kLevelStarted},
        {kLevelStarted, GameKey::Enter, "", 1, kMovesMade},  // like any other key
        {kLevelStarted, GameKey::Other, "", 1, kMovesMade},
        {kLevelStarted, GameKey::Backspace, "", 1, kLevelStarted},  // nothing to undo
        {kLevelStarted, GameKey::Right, "R", 1, kMovesMade},
    };
    for (const Case& c : cases) {
        Start(1);
        game_->board().PlayState = c.state;
        game_->FormKeyDown(c.key);
        // The failure message shows state and key as numbers, to tell the rows apart.
        EXPECT_EQ(B().MoveRecord, c.record) << static_cast<int>(c.state) << "/" << static_cast<int>(c.key);
        EXPECT_EQ(B().LevelNumber, c.level) << static_cast<int>(c.state) << "/" << static_cast<int>(c.key);
        EXPECT_EQ(B().PlayState, c.stateAfter) << static_cast<int>(c.state) << "/" << static_cast<int>(c.key);
    }
}

TEST_F(PlayControllerTest, ClickWalkTurnsBackAfterARideOvershoots) {
    Start(5);
    Click(1, 2);  // one down: the turnstile carries the figure two cells
    // The walk adds an Up after the ride overshoots and ends on row 0 without any refusal.
    EXPECT_EQ(B().MoveRecord, "DU");
    EXPECT_EQ(B().Cursors[1].Row, 0);
    EXPECT_FALSE(view_.Called("refuse 3"));
}

TEST_F(PlayControllerTest, ReplayIgnoresClicks) {
    // The state is forced by hand, without a real replay running.
    game_->board().PlayState = kReplayRunning;
    Click(0, 3);
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().Cursors[1].Col, 0);
}

TEST_F(PlayControllerTest, UndoGoesBackToTheStartAndKeepsTheRecordInStep) {
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    // The fifth Right pushed box 1 from column 5 to column 6.
    EXPECT_EQ(B().Boxes[1].Col, 6);
    for (int i = 0; i < 5; ++i) game_->FormKeyDown(GameKey::Backspace);
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().Boxes[1].Col, 5);
    EXPECT_EQ(B().Cursors[1].Col, 0);
    EXPECT_FALSE(game_->BackEnabled());
    game_->FormKeyDown(GameKey::Backspace);  // nothing left: nothing happens
    EXPECT_EQ(B().Cursors[1].Col, 0);
}

TEST_F(PlayControllerTest, UndoAfterASunkBlockRebuildsTheBoardPicture) {
    Start(3);
    game_->FormKeyDown(GameKey::Right);
    // A width of 0 is how a sunk block appears on the board.
    EXPECT_EQ(B().Blocks[1].Width, 0);
    game_->FormKeyDown(GameKey::Backspace);
    // Undoing a sinking must put the water back into TerrainGrid and the block back into
    // ObjectGrid. The view is told with the terrain flag set.
    EXPECT_TRUE(view_.Called("restored terrain"));
    EXPECT_EQ(B().TerrainGrid[0][2], kWater);
    EXPECT_EQ(B().Blocks[1].Width, 1);
    EXPECT_EQ(B().ObjectGrid[0][1], kBlockBase + 1);
}

TEST_F(PlayControllerTest, SpaceAndClicksSelectFiguresWithOneCPerStep) {
    Start(2);
    // Space writes one C, for the change from figure 1 to figure 2.
    game_->FormKeyDown(GameKey::Space);
    EXPECT_EQ(B().CurrentCursor, 2);
    EXPECT_TRUE(view_.Called("select 1>2"));
    Click(0, 4);  // figure 3
    Click(0, 2);  // figure 2: 3 -> 1 -> 2
    // One C from Space, one for 2 to 3, then two for 3 to 2, because selection only steps forward:
    // four in all.
    EXPECT_EQ(B().MoveRecord, "CCCC");
    EXPECT_EQ(B().CurrentCursor, 2);
    Click(0, 2);  // the current figure: nothing at all
    EXPECT_EQ(B().MoveRecord, "CCCC");
    // One undo removes both Cs of the last click together and returns to figure 3.
    game_->BackBtnClick();
    EXPECT_EQ(B().CurrentCursor, 3);
    EXPECT_EQ(B().MoveRecord, "CC");
}

TEST_F(PlayControllerTest, SpaceSpinsTheNewlySelectedFigure) {
    Start(2);
    game_->FormKeyDown(GameKey::Space);
    // Exact order: the selection first, then refuse 3 as the spin of the new figure, with nothing
    // else logged.
    const std::vector<std::string> expected = {"select 1>2", "refuse 3"};
    EXPECT_EQ(view_.calls, expected);
}

TEST_F(PlayControllerTest, SpaceWithOneFigureRecordsNothingButRefuses) {
    // NextCursor fails with a single figure, so no C is written, but the key still counts as play.
    game_->FormKeyDown(GameKey::Space);
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_TRUE(view_.Called("refuse 3"));
    EXPECT_EQ(B().PlayState, kMovesMade);
}

TEST_F(PlayControllerTest, ClickWalksAlongRowOrColumn) {
    Start(2);
    // Each click in the figure's row or column writes one letter per cell crossed.
    Click(2, 0);  // two down
    EXPECT_EQ(B().MoveRecord, "DD");
    Click(2, 3);  // three right
    EXPECT_EQ(B().MoveRecord, "DDRRR");
    Click(0, 3);  // up the column
    EXPECT_EQ(B().MoveRecord, "DDRRRUU");
}

TEST_F(PlayControllerTest, ClickWalkStopsAtARefusalAndFacesDownWhenNoWayLeadsThere) {
    Start(6);
    Click(0, 3);  // the pyramid at column 2 stops the walk; nothing leads round it
    // The walk keeps the step made before the pyramid.
    EXPECT_EQ(B().MoveRecord, "R");
    EXPECT_TRUE(view_.Called("refuse 3"));
}

TEST_F(PlayControllerTest, ClickThatTheStraightWalkWouldRefuseWalksRound) {
    Start(2);
    Click(0, 3);  // figure 2 at column 2 is in the way: round it by row 1
    const std::string round = B().MoveRecord;
    // Only the length is checked, since more than one five-step way leads round.
    EXPECT_EQ(round.size(), 5u) << round;
    EXPECT_EQ(B().Cursors[1].Row, 0);
    EXPECT_EQ(B().Cursors[1].Col, 3);
    EXPECT_FALSE(view_.Called("refuse 3"));
    Click(2, 0);  // neither row nor column: the shortest way
    // The second click adds five more letters.
    EXPECT_EQ(B().MoveRecord.size(), 5u + 5u);
    EXPECT_EQ(B().Cursors[1].Row, 2);
    EXPECT_EQ(B().Cursors[1].Col, 0);
    game_->BackBtnClick();  // one click, one undo
    EXPECT_EQ(B().MoveRecord, round);
}

TEST_F(PlayControllerTest, ClickOnACellNoWalkReachesRefusesAndMovesNothing) {
    Start(7);
    Click(1, 2);  // water
    EXPECT_TRUE(view_.Called("refuse 3"));
    // No walk reaches the water, so the figure stays where it is instead of walking part of the
    // way.
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().Cursors[1].Row, 0);
    EXPECT_EQ(B().Cursors[1].Col, 0);
}

TEST_F(PlayControllerTest, PathWalkGoesRoundWaterAndTheBox) {
    Start(7);
    Click(1, 3);
    // Three steps right and one down go round the water without touching the box, so the push
    // count stays 0.
    EXPECT_EQ(B().MoveRecord, "RRRD");
    EXPECT_EQ(B().Boxes[1].Row, 2);
    EXPECT_EQ(B().Boxes[1].Col, 2);
    EXPECT_EQ(game_->Pushes(), 0);
}

TEST_F(PlayControllerTest, MarkedBoxIsPushedToTheClickedCellWithWalksBetween) {
    Start(7);
    Click(2, 2);  // the box, not in the figure's row or column: marked
    // A click on a box off the figure's row and column marks the box instead of walking. No letter
    // is written and the state stays started.
    EXPECT_EQ(game_->MarkedBox(), (Cell{2, 2}));
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().PlayState, kLevelStarted);
    Click(3, 4);  // the destination: two pushes right, a walk, one push down
    EXPECT_FALSE(game_->MarkedBox());
    EXPECT_EQ(B().Boxes[1].Row, 3);
    EXPECT_EQ(B().Boxes[1].Col, 4);
    EXPECT_EQ(B().MoveRecord.size(), 8u) << B().MoveRecord;
    // The first three letters walk the figure to the box and are not fixed. The rest are two
    // pushes, the walk U R, then the push D.
    EXPECT_EQ(B().MoveRecord.substr(3), "RRURD");
    EXPECT_EQ(game_->Moves(), 8);
    // The push count is 3 and the move count 8, equal to the record length.
    EXPECT_EQ(game_->Pushes(), 3);
    // The box reaching the destination finishes the level, and the default yes answer saves it.
    EXPECT_EQ(B().PlayState, kFinished);
    EXPECT_EQ(view_.filmsSaved, 1);
}

TEST_F(PlayControllerTest, DraggingABoxMovesItLikeTwoClicks) {
    Start(7);
    // A press on the box at (2,2) marks it.
    game_->BoxMouseDown(100 + 2 * 10 + 5, 50 + 2 * 10 + 5);
    game_->BoxMouseUp(100 + 3 * 10 + 5, 50 + 2 * 10 + 5);  // one cell right
    EXPECT_EQ(B().Boxes[1].Col, 3);
    EXPECT_EQ(game_->Pushes(), 1);
    EXPECT_FALSE(game_->MarkedBox());
    // A release on the pressed cell keeps the mark for a click.
    Start(7);
    game_->BoxMouseDown(100 + 2 * 10 + 5, 50 + 2 * 10 + 5);
    // Released one pixel off the centre of (2,2), which is still the same cell.
    game_->BoxMouseUp(100 + 2 * 10 + 6, 50 + 2 * 10 + 6);
    EXPECT_EQ(game_->MarkedBox(), (Cell{2, 2}));
}

TEST_F(PlayControllerTest, BoxMarkIsDroppedByEscapeAndByAnImpossibleTarget) {
    Start(7);
    Click(2, 2);
    // Escape drops the mark quietly: no refusal and no change of state.
    game_->FormKeyDown(GameKey::Escape);
    EXPECT_FALSE(game_->MarkedBox());
    EXPECT_FALSE(view_.Called("refuse 3"));
    EXPECT_EQ(B().PlayState, kLevelStarted);
    Click(2, 2);
    Click(1, 2);  // water: no box goes there
    EXPECT_TRUE(view_.Called("refuse 3"));
    EXPECT_FALSE(game_->MarkedBox());
    EXPECT_EQ(B().Boxes[1].Col, 2);
    EXPECT_EQ(B().MoveRecord, "");
    Click(2, 2);
    Click(2, 2);  // the marked box again: the mark goes
    EXPECT_FALSE(game_->MarkedBox());
    Click(2, 2);
    Click(0, 4);  // another figure: selected, the mark goes
    EXPECT_FALSE(game_->MarkedBox());
    // The figure at (0,4) is number 2, and selecting it drops the mark.
    EXPECT_EQ(B().CurrentCursor, 2);
}

TEST_F(PlayControllerTest, RedoHomeAndEndFollowFiguresAndTurnstileRides) {
    Start(8);
    Keys({GameKey::Down, GameKey::Space, GameKey::Up});  // a ride of two cells, figure 2, a step
    ASSERT_EQ(B().MoveRecord, "DCU");
    // A copy of the played board, to compare against after the redo.
    const Board played = B();
    ASSERT_EQ(B().Cursors[1].Row, 2);
    // UndoAll rewinds all three letters, the ride and the selection included, and turns the
    // turnstile back to orientation 0.
    game_->FormKeyDown(GameKey::UndoAll);
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().CurrentCursor, 1);
    EXPECT_EQ(B().Cursors[1].Row, 0);
    EXPECT_EQ(B().Turnstiles[1].Orientation, 0);
    EXPECT_FALSE(game_->BackEnabled());
    EXPECT_TRUE(game_->RedoEnabled());
    // RedoAll must restore the same grid and figure places as the copy.
    game_->FormKeyDown(GameKey::RedoAll);
    EXPECT_EQ(B().MoveRecord, "DCU");
    EXPECT_EQ(B().CurrentCursor, 2);
    EXPECT_EQ(B().ObjectGrid, played.ObjectGrid);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(B().Cursors[n].Row, played.Cursors[n].Row);
        EXPECT_EQ(B().Cursors[n].Col, played.Cursors[n].Col);
    }
    EXPECT_FALSE(game_->RedoEnabled());
    // Two undos remove U and C, so the selection returns to figure 1.
    game_->FormKeyDown(GameKey::Backspace);
    game_->FormKeyDown(GameKey::Backspace);
    EXPECT_EQ(B().MoveRecord, "D");
    EXPECT_EQ(B().CurrentCursor, 1);
    game_->FormKeyDown(GameKey::Redo);
    EXPECT_EQ(B().MoveRecord, "DC");
    EXPECT_EQ(B().CurrentCursor, 2);
    game_->FormKeyDown(GameKey::Space);  // a new action clears the redo list
    EXPECT_EQ(B().MoveRecord, "DCC");
    EXPECT_FALSE(game_->RedoEnabled());
    game_->FormKeyDown(GameKey::Redo);
    EXPECT_EQ(B().MoveRecord, "DCC");
}

TEST_F(PlayControllerTest, RefusedKeysKeepTheRedoList) {
    // Up is refused here, so it counts as no action and leaves the redo list holding Right.
    Keys({GameKey::Right, GameKey::Backspace, GameKey::Up});  // up is refused
    EXPECT_TRUE(game_->RedoEnabled());
    game_->FormKeyDown(GameKey::Redo);
    EXPECT_EQ(B().MoveRecord, "R");
}

TEST_F(PlayControllerTest, CountersFollowUndoAndRedo) {
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});  // the fifth pushes
    EXPECT_EQ(game_->Moves(), 5);
    EXPECT_EQ(game_->Pushes(), 1);
    // Undoing the push lowers both counters.
    game_->FormKeyDown(GameKey::Backspace);
    EXPECT_EQ(game_->Moves(), 4);
    EXPECT_EQ(game_->Pushes(), 0);
    game_->FormKeyDown(GameKey::Redo);
    EXPECT_EQ(game_->Moves(), 5);
    EXPECT_EQ(game_->Pushes(), 1);
    game_->FormKeyDown(GameKey::UndoAll);
    EXPECT_EQ(game_->Moves(), 0);
    EXPECT_EQ(game_->Pushes(), 0);
    game_->FormKeyDown(GameKey::RedoAll);
    EXPECT_EQ(game_->Pushes(), 1);
    Start(2);
    game_->FormKeyDown(GameKey::Space);  // a selection is no move
    EXPECT_EQ(game_->Moves(), 0);
}

TEST_F(PlayControllerTest, RedoOfTheSolvingPushEndsTheLevel) {
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    game_->FormKeyDown(GameKey::Backspace);
    game_->FormKeyDown(GameKey::Redo);
    EXPECT_EQ(B().PlayState, kMovesMade);  // one push short
    game_->FormKeyDown(GameKey::Right);
    ASSERT_EQ(B().PlayState, kFinished);
    view_.calls.clear();
    view_.filmsSaved = 0;
    // Played on from the solved position (clicks may), then undone to it.
    game_->board().PlayState = kMovesMade;
    // Undo and then redo of the solving push must run the end-of-level steps again: the question,
    // the save and the finished state.
    game_->FormKeyDown(GameKey::Backspace);
    game_->FormKeyDown(GameKey::Redo);
    EXPECT_EQ(B().PlayState, kFinished);
    EXPECT_TRUE(view_.Called("ask 11 Hurrah, you did it! Shall I save your solution?"));
    EXPECT_EQ(view_.filmsSaved, 1);
    EXPECT_EQ(B().MoveRecord, "RRRRRR");
}

TEST_F(PlayControllerTest, ClicksOutsideTheBoardDoNothing) {
    // (99,55) is one pixel left of the board and (100,49) one pixel above it. (180,55) falls in
    // column 8 and (105,60) in row 1, and the test expects both to be outside level 1. No point
    // may change the state or reach the view.
    for (auto [x, y] : {std::pair{99, 55}, {100, 49}, {100 + 80, 55}, {105, 50 + 10}}) game_->BoxMouseDown(x, y);
    EXPECT_EQ(B().PlayState, kLevelStarted);
    EXPECT_TRUE(view_.calls.empty());
}

TEST_F(PlayControllerTest, LevelButtonsAskOnlyWhenMovesWereMade) {
    game_->LevelBtnClick(LevelButton::Down1);  // level 1: nothing, no question
    EXPECT_TRUE(view_.calls.empty());
    game_->FormKeyDown(GameKey::Right);
    // Declining the give-up question, ask 2, keeps level 1 and its move.
    view_.answer = false;
    game_->LevelBtnClick(LevelButton::Up1);
    EXPECT_TRUE(view_.Called("ask 2"));
    EXPECT_EQ(B().LevelNumber, 1);
    EXPECT_EQ(B().MoveRecord, "R");
    view_.answer = true;
    game_->LevelBtnClick(LevelButton::Up1);
    EXPECT_EQ(B().LevelNumber, 2);
    EXPECT_EQ(B().MoveRecord, "");
    // The new level starts with nothing to restart.
    EXPECT_FALSE(game_->StartEnabled());
}

TEST_F(PlayControllerTest, GivingUpIsAskedOnlyWhileMovesStand) {
    struct Case {
        const char* name;
        std::vector<GameKey> keys;
        bool asks;
    };
    // A question comes only while the record still holds letters. Moves that were undone, even
    // with redo left, need no question.
    const Case cases[] = {
        {"all undone", {GameKey::Right, GameKey::Right, GameKey::Backspace, GameKey::Backspace}, false},
        {"undone to the start, redo left", {GameKey::Right, GameKey::UndoAll}, false},
        {"a move stands", {GameKey::Right, GameKey::Right, GameKey::Backspace}, true},
        {"undone and redone", {GameKey::Right, GameKey::Backspace, GameKey::Redo}, true},
    };
    for (const Case& c : cases) {
        // Each case runs once through the level button and once through restart.
        for (const bool restart : {false, true}) {
            Start(1);
            Keys(c.keys);
            view_.calls.clear();
            // Declining keeps the record, so an empty record after the call shows that no question
            // was needed.
            view_.answer = false;
            if (restart)
                game_->StartBtnClick();
            else
                game_->LevelBtnClick(LevelButton::Up1);
            EXPECT_EQ(view_.Called("ask 2"), c.asks) << c.name << (restart ? " restart" : " level");
            EXPECT_EQ(B().MoveRecord.empty(), !c.asks) << c.name;
            view_.answer = true;
        }
    }
}

TEST_F(PlayControllerTest, RestartAsksAfterMovesAndNotWhenSolved) {
    game_->StartBtnClick();
    EXPECT_TRUE(view_.calls.empty());  // nothing to restart
    game_->FormKeyDown(GameKey::Right);
    view_.answer = false;
    game_->StartBtnClick();
    EXPECT_EQ(B().MoveRecord, "R");
    view_.answer = true;
    game_->StartBtnClick();
    // Restarting reloads the same level, which the view receives as loaded again.
    EXPECT_TRUE(view_.Called("loaded again"));
    EXPECT_EQ(B().MoveRecord, "");
    EXPECT_EQ(B().PlayState, kLevelStarted);
}

TEST_F(PlayControllerTest, BrokenLevelIsReportedAndTheOldOneStays) {
    game_->GoToLevel(4);  // a broken level
    ASSERT_FALSE(view_.calls.empty());
    // The error line carries the integer conversion message for the bad field.
    EXPECT_NE(view_.calls.back().find("'0x' is not a valid integer value"), std::string::npos);
    // A failed load leaves level 1's number and name in place.
    EXPECT_EQ(B().LevelNumber, 1);
    EXPECT_EQ(B().LevelName, "Push");
}

TEST_F(PlayControllerTest, UnsolvedButtonsSkipSolvedLevels) {
    game_->board().SolvedFlags = "1101";
    // Level 2 is flagged solved in 1101, so the search from level 1 with argument true lands on
    // level 3.
    game_->UnsolvedBtnClick(true);
    EXPECT_EQ(B().LevelNumber, 3);
}

TEST_F(PlayControllerTest, TheLevelFileAsReadAtTheStartServesTheNextStartOnly) {
    // The start read the file before it changed on the disc: the first level
    // comes from that reading, every later one from the disc.
    LevelFile asRead;
    asRead.name = "qndl.dat";
    // A one-level file whose name matches the file on disc but whose level is called Early.
    for (const char* line : {"NEarly", "F  D", "B0100", "C0000"}) asRead.lines.emplace_back(line);
    game_->UseLevelFileAsRead(std::make_shared<const LevelFile>(asRead));
    Start(1);
    // The first start after handing the copy over reads from it.
    EXPECT_EQ(B().LevelName, "Early");
    Start(1);
    // The copy serves only once; the next start reads Push from disc.
    EXPECT_EQ(B().LevelName, "Push");

    // A collection opened meanwhile drops it.
    game_->UseLevelFileAsRead(std::make_shared<const LevelFile>(asRead));
    game_->UseCollection(nullptr, folder_);
    Start(1);
    EXPECT_EQ(B().LevelName, "Push");
}

}  // namespace
}  // namespace quendle
