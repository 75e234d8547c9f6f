#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

#include "box_search_support.h"
#include "level/level_collection.h"
#include "level_fixture.h"
#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/box_level.h"
#include "solver/box_table.h"
#include "solver/corral.h"
#include "solver/corral_deadlock.h"
#include "solver/frozen_destinations.h"
#include "solver/matching.h"
#include "solver/search_context.h"
#include "solver/searches.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle {
namespace {

using test::BoxCells;
using test::Limits;
using test::MicrobanLevels;

// --- freeze deadlocks --------------------------------------------------------

struct FreezeCase {
    const char* name;
    std::vector<std::string> level;
    int col, row;  // the box just pushed
    bool dead;
};

class FreezeDeadlocks : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeDeadlocks, AreFoundOnlyWhereNoBoxCanMove) {
    const FreezeCase& c = GetParam();
    const SolverLevel info(test::Load(c.level));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(info.start));
    EXPECT_EQ(DeadPush(level, boxes, CellIndex(c.row, c.col)), c.dead);
    EXPECT_EQ(boxes.at, [&] {
        BoxGrid fresh;
        fresh.Place(level, BoxCells(info.start));
        return fresh.at;
    }()) << "the check must leave the boxes as they were";
}

INSTANTIATE_TEST_SUITE_P(
    BoxLevel, FreezeDeadlocks,
    ::testing::Values(
        // Along the top wall, which leads to destinations: only the pair is stuck.
        FreezeCase{"TwoBoxesAlongAWall",
                   {"N", "F#######", "F#DD   #", "F#     #", "F#     #", "F#######", "B0301", "B0401", "C0103"},
                   4,
                   1,
                   true},
        FreezeCase{"OneBoxAlongAWallStillSlides",
                   {"N", "F#######", "F#DD   #", "F#     #", "F#     #", "F#######", "B0301", "B0203", "C0103"},
                   3,
                   1,
                   false},
        FreezeCase{
            "PairOnDestinationsIsSolved",
            {"N", "F#######", "F#DD   #", "F#     #", "F#    D#", "F#######", "B0101", "B0201", "B0403", "C0103"},
            2,
            1,
            false},
        FreezeCase{"PairWithOneBoxOffItsDestination",
                   {"N", "F#######", "F# D  D#", "F#     #", "F#     #", "F#######", "B0201", "B0301", "C0103"},
                   2,
                   1,
                   true},
        // Each box holds two others in place: none of the four can ever move.
        FreezeCase{"SquareOfFourInTheOpen",
                   {"N", "F########", "F#      #", "F#   DD #", "F#   DD #", "F#      #", "F########", "B0302", "B0402",
                    "B0303", "B0403", "C0101"},
                   4,
                   3,
                   true},
        FreezeCase{"ZigZagInTheOpenCanBeUndone",
                   {"N", "F########", "F#      #", "F#  D   #", "F# D D  #", "F#   D  #", "F########", "B0302", "B0402",
                    "B0403", "B0503", "C0101"},
                   4,
                   3,
                   false},
        FreezeCase{"BoxBetweenTwoDeadSquaresUnderAWall",
                   {"N", "F#######", "F#     #", "F#     #", "F#  D  #", "F#######", "B0301", "C0103"},
                   3,
                   1,
                   true},
        FreezeCase{"BoxOnADeadSquare", {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "C0301"}, 1, 2, true},
        FreezeCase{"BoxInTheOpen",
                   {"N", "F######", "F#    #", "F# D  #", "F#    #", "F######", "B0302", "C0101"},
                   3,
                   2,
                   false}),
    [](const ::testing::TestParamInfo<FreezeCase>& param) { return std::string(param.param.name); });

// A cell shut in by walls and by boxes diagonal to each other: the figure
// never gets in, so the boxes can only be pushed into it.
struct ShutCase {
    const char* name;
    std::vector<std::string> level;
    bool dead;
};

class ShutCellDeadlocks : public ::testing::TestWithParam<ShutCase> {};

TEST_P(ShutCellDeadlocks, AreFoundOnlyWhereTheCellStaysShut) {
    const ShutCase& c = GetParam();
    const SolverLevel info(test::Load(c.level));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(info.start));
    const int pushed = CellIndex(2, 1), figure = CellIndex(info.start.Cursors[1].Row, info.start.Cursors[1].Col);
    const std::vector<int> before = boxes.at;
    EXPECT_FALSE(DeadPush(level, boxes, pushed)) << "a check that does not know the shut cell sees nothing";
    EXPECT_EQ(ShutCellDeadlock(level, boxes, pushed, figure), c.dead);
    EXPECT_EQ(boxes.at, before) << "the check must leave the boxes as they were";
}

INSTANTIATE_TEST_SUITE_P(BoxLevel, ShutCellDeadlocks,
                         ::testing::Values(
                             // The box on column 1 was just pushed west; the corner cell above it
                             // is shut, and both boxes could otherwise slide along their walls.
                             ShutCase{"DiagonalPairRoundACorner",
                                      {"N", "F#######", "F#    D#", "F#     #", "F#     #", "F#D    #", "F#######",
                                       "B0201", "B0102", "C0202"},
                                      true},
                             ShutCase{"BothBoxesOnDestinations",
                                      {"N", "F#######", "F# D   #", "F#D    #", "F#     #", "F#     #", "F#######",
                                       "B0201", "B0102", "C0202"},
                                      false},
                             // A box can still be pushed into the shut destination from the right.
                             ShutCase{"AShutDestinationABoxCanFill",
                                      {"N", "F#######", "F#D    #", "F#     #", "F#     #", "F#D    #", "F#######",
                                       "B0201", "B0102", "C0202"},
                                      false},
                             ShutCase{"TheFigureIsInTheCell",
                                      {"N", "F#######", "F#    D#", "F#     #", "F#     #", "F#D    #", "F#######",
                                       "B0201", "B0102", "C0101"},
                                      false}),
                         [](const ::testing::TestParamInfo<ShutCase>& param) { return std::string(param.param.name); });

// --- closed-off areas --------------------------------------------------------

TEST(CorralFinder, OnlyTheDoorwayPushComesFirstWhenItOpensTheOnlyWayIn) {
    // The box in the doorway shuts the right room, whose destination needs a
    // box: pushing it in is the one push that has to come first.
    const SolverLevel info(
        test::Load({"N", "F########", "F#D  #  #", "F#     D#", "F#   #  #", "F########", "B0402", "B0202", "C0103"}));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(info.start));
    Walker walker(level);
    walker.Walk(boxes, CellIndex(3, 1));
    CorralFinder finder(level);
    std::vector<std::uint8_t> allowed;
    ASSERT_TRUE(finder.Restrict(boxes, walker, allowed));
    EXPECT_EQ(allowed[0], 1 << kEast);
    EXPECT_EQ(allowed[1], 0);
}

TEST(CorralFinder, AnAreaWithNothingLeftToDoRestrictsNothing) {
    // The doorway box stands on its destination and the room needs no box.
    const SolverLevel info(
        test::Load({"N", "F########", "F#D  #  #", "F#   D  #", "F#   #  #", "F########", "B0402", "B0202", "C0103"}));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(info.start));
    Walker walker(level);
    walker.Walk(boxes, CellIndex(3, 1));
    CorralFinder finder(level);
    std::vector<std::uint8_t> allowed;
    EXPECT_FALSE(finder.Restrict(boxes, walker, allowed));
    EXPECT_EQ(allowed, std::vector<std::uint8_t>(2, 0x0F));
}

// --- the matching bound ------------------------------------------------------

int BruteForceMatching(const std::vector<int>& cost, std::size_t n) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    long long best = kNoMatch;
    do {
        long long total = 0;
        for (std::size_t i = 0; i < n; ++i) total += cost[i * n + order[i]];
        best = std::min(best, total);
    } while (std::next_permutation(order.begin(), order.end()));
    return static_cast<int>(std::min<long long>(best, kNoMatch));
}

TEST(Matcher, AgreesWithTryingEveryPairingAlsoAfterOneRowChanges) {
    std::mt19937 random(11);
    Matcher matcher;
    for (int round = 0; round < 300; ++round) {
        const std::size_t n = 1 + random() % 6;
        std::vector<int> cost(n * n);
        // Some pairs cannot be joined at all, as boxes that cannot reach a destination.
        for (int& c : cost) c = random() % 5 == 0 ? kNoMatch : static_cast<int>(random() % 12);
        ASSERT_EQ(matcher.Minimum(cost.data(), n), BruteForceMatching(cost, n)) << "round " << round;
        for (int change = 0; change < 3; ++change) {
            std::vector<int> changed = cost;
            const std::size_t row = random() % n;
            for (std::size_t j = 0; j < n; ++j)
                changed[row * n + j] = random() % 5 == 0 ? kNoMatch : static_cast<int>(random() % 12);
            ASSERT_EQ(matcher.MinimumAfter(changed.data(), n, row), BruteForceMatching(changed, n))
                << "round " << round << ", row " << row;
        }
    }
}

// A search asks about one position after another, each much like the one
// before: the matcher starts from the last prices, which must not change the
// answer, whatever rows changed and however far the prices have fallen.
TEST(Matcher, StartingFromThePricesBeforeKeepsTheLeastTotal) {
    std::mt19937 random(5);
    Matcher matcher;
    constexpr std::size_t n = 7;
    auto entry = [&](int unjoined) { return random() % unjoined == 0 ? kNoMatch : static_cast<int>(random() % 20); };
    std::vector<int> cost(n * n);
    for (int& c : cost) c = entry(6);
    for (int round = 0; round < 300; ++round) {
        // Mostly one or two rows changed, now and then a matrix unlike the last.
        const std::size_t rows = round % 25 == 0 ? n : 1 + random() % 2;
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t row = random() % n;
            for (std::size_t j = 0; j < n; ++j) cost[row * n + j] = entry(round % 3 == 0 ? 3 : 8);
        }
        ASSERT_EQ(matcher.Minimum(cost.data(), n), BruteForceMatching(cost, n)) << "round " << round;
        std::vector<int> changed = cost;
        const std::size_t row = random() % n;
        for (std::size_t j = 0; j < n; ++j) changed[row * n + j] = entry(8);
        ASSERT_EQ(matcher.MinimumAfter(changed.data(), n, row), BruteForceMatching(changed, n)) << "round " << round;
    }
}

// Boxes that each can reach a destination but not all a different one: no
// dead square and no frozen box shows it, the pairing bound does (it finds
// no pairing), so the search never stores such a position.
struct PairingCase {
    const char* name;
    std::vector<std::string> level;
    bool dead;
};

class BipartiteDeadlocks : public ::testing::TestWithParam<PairingCase> {};

TEST_P(BipartiteDeadlocks, AreFoundByThePairingBound) {
    const PairingCase& c = GetParam();
    const Board board = test::Load(c.level);
    const SolverLevel info(board);
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(board));
    for (const int cell : BoxCells(board)) ASSERT_FALSE(DeadPush(level, boxes, cell)) << "no simpler check sees it";
    const SearchContext context(board);
    std::vector<std::uint8_t> key(context.codec.KeyBytes());
    context.codec.Encode(board, key.data());
    EXPECT_EQ(context.MatchingBound(key.data()) >= kNoMatch, c.dead);
    EXPECT_EQ(BoxSearch(context, Limits(5), 3).status == SolveStatus::kUnsolvable, c.dead);
}

INSTANTIATE_TEST_SUITE_P(BoxLevel, BipartiteDeadlocks,
                         ::testing::Values(
                             // Both boxes can only slide along the top wall, to the one destination there.
                             PairingCase{"TwoBoxesForOneDestinationAlongAWall",
                                         {"N", "F#########", "F#   D   #", "F#   D   #", "F#       #", "F#########",
                                          "B0201", "B0601", "C0403"},
                                         true},
                             PairingCase{"OneBoxInTheOpen",
                                         {"N", "F#########", "F#   D   #", "F#   D   #", "F#       #", "F#########",
                                          "B0201", "B0602", "C0403"},
                                         false}),
                         [](const ::testing::TestParamInfo<PairingCase>& param) {
                             return std::string(param.param.name);
                         });

// --- the table ---------------------------------------------------------------

TEST(BoxTable, FindsEqualKeysKeepsOthersApartAndStopsWhenFull) {
    BoxTable table(3, 3);
    const std::uint8_t a[] = {1, 2, 3}, b[] = {1, 2, 4}, c[] = {9, 9, 9}, d[] = {7, 7, 7};
    EXPECT_TRUE(table.Insert(a, BoxTable::kNone, 0, 0).inserted);
    const auto again = table.Insert(a, 5, 6, 7);
    EXPECT_FALSE(again.inserted);
    EXPECT_EQ(again.index, 0u);
    EXPECT_EQ(table.Parent(0), BoxTable::kNone) << "finding a key must not change it";
    // A key one bit apart: a second entry.
    const auto other = table.Insert(b, 0, 1, 1);
    EXPECT_TRUE(other.inserted);
    EXPECT_EQ(other.index, 1u);
    EXPECT_TRUE(table.Insert(c, 1, 2, 2).inserted);
    const auto full = table.Insert(d, 2, 3, 3);
    EXPECT_EQ(full.index, BoxTable::kNone);
    EXPECT_EQ(table.Insert(c, 0, 0, 0).index, 2u) << "a full table still finds what it holds";
    EXPECT_EQ(table.Find(b), 1u);
    EXPECT_EQ(table.Find(d), BoxTable::kNone);
}

// The hashes are worked out again from the keys when the table grows: every
// position must still be found after many growths.
TEST(BoxTable, GrowsWithoutLosingPositions) {
    BoxTable table(4, 100'000);
    std::uint8_t key[4];
    for (std::uint32_t i = 0; i < 20'000; ++i) {
        std::memcpy(key, &i, 4);
        ASSERT_TRUE(table.Insert(key, 0, i, i).inserted);
    }
    for (std::uint32_t i = 0; i < 20'000; i += 997) {
        std::memcpy(key, &i, 4);
        const auto found = table.Insert(key, 0, 0, 0);
        ASSERT_FALSE(found.inserted);
        EXPECT_EQ(table.Step(found.index), i);
    }
}

// --- levels with solutions: nothing solvable is pruned -----------------------

struct KnownLevel {
    std::string name;
    Board board;
    std::string solution;
};

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != ';') lines.push_back(line);
    }
    return lines;
}

// Plays the solution and checks, after every push, that the position is not
// taken for dead (dead squares, frozen boxes, shut cells, destinations walled
// off by frozen boxes, closed-off areas)
// and that the bound does not exceed the pushes still to come.
void ExpectNothingPrunedAlong(const KnownLevel& known) {
    const SolverLevel info(known.board);
    const BoxLevel level(info);
    const int totalPushes = PlaySolution(known.board, known.solution).pushes;
    Board board = known.board;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    Matcher matcher;
    const auto n = static_cast<std::size_t>(info.boxCount);
    std::vector<int> cost(n * n);
    Walker walker(level);
    CorralFinder corrals(level);
    CorralProver prover(level);
    FrozenDestinations frozen(level);
    std::vector<std::uint8_t> allowed;
    int pushes = 0;
    for (const char letter : known.solution) {
        const std::vector<int> before = BoxCells(board);
        if (!ExecuteLetter(rules, letter)) continue;
        const std::vector<int> after = BoxCells(board);
        if (before == after) continue;
        ++pushes;
        BoxGrid boxes;
        boxes.Place(level, after);
        int pushedTo = -1;
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) pushedTo = after[i];
        ASSERT_FALSE(DeadPush(level, boxes, pushedTo)) << known.name << ": taken for dead after push " << pushes;
        const int figure = CellIndex(board.Cursors[1].Row, board.Cursors[1].Col);
        ASSERT_FALSE(ShutCellDeadlock(level, boxes, pushedTo, figure))
            << known.name << ": a shut cell taken for dead after push " << pushes;
        ASSERT_FALSE(frozen.Lost(boxes, pushedTo))
            << known.name << ": a destination taken for walled off after push " << pushes;
        walker.Walk(boxes, figure);
        DeadPatterns::Pattern learned;
        ASSERT_FALSE(corrals.Restrict(boxes, walker, allowed) && prover.Lost(boxes, corrals.Area(), figure, learned))
            << known.name << ": a closed-off area taken for lost after push " << pushes;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                const std::uint16_t d = info.pushesTo[j][static_cast<std::size_t>(after[i])];
                cost[i * n + j] = d == kFar ? kNoMatch : d;
            }
        ASSERT_LE(matcher.Minimum(cost.data(), n), totalPushes - pushes) << known.name << " after push " << pushes;
    }
    EXPECT_TRUE(IsSolved(board)) << known.name;
}

TEST(BoxLevel, NoStoredSolutionOfTheGameMeetsAPrunedPosition) {
    const std::vector<std::string> lines = ReadLines(QUENDLE_LEVEL_SOURCE);
    ASSERT_FALSE(lines.empty());
    const LevelFile file = test::PlainFile(lines);
    int checked = 0;
    for (int n = 1; n <= CountLevels(file); ++n) {
        Board board;
        LevelRandom random(1);
        LoadLevel(board, file, n, random);
        if (!BoxLevel::Fits(board) || board.StoredSolution.empty()) continue;
        ExpectNothingPrunedAlong({board.LevelName, board, board.StoredSolution});
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the game has levels of boxes only";
}

// Microban I carries no solutions: the search that plays every push on a
// Board, which uses none of the checks above, finds them for most levels
// within a fixed number of positions (not of seconds: the machine's load must
// not change what is checked).
TEST(BoxLevel, NoMicrobanSolutionMeetsAPrunedPosition) {
    const auto levels = MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    int checked = 0;
    for (const auto& [title, board] : levels) {
        if (!BoxLevel::Fits(board)) continue;
        const SearchContext context(board);
        const SearchOutcome found = PushSearch(context, Limits(60, 8'000));
        if (found.status != SolveStatus::kSolved) continue;
        ExpectNothingPrunedAlong({title, board, found.letters});
        ++checked;
    }
    EXPECT_GT(checked, 50) << checked;
}

// The solutions kept beside the tests cover the levels that search leaves out.
TEST(BoxLevel, NoStoredMicrobanSolutionMeetsAPrunedPosition) {
    const LevelCollection microban = ReadCollection(QUENDLE_SHARED_LEVELS "/microban1.xsb");
    std::ifstream solutions(QUENDLE_FIXTURES_DIR "/microban1-solutions.txt");
    ASSERT_TRUE(solutions) << "no stored solutions";
    int level = 0, checked = 0;
    std::string letters;
    while (solutions >> level >> letters) {
        const Board board = test::Load(microban.file.lines, level);
        if (!BoxLevel::Fits(board)) continue;
        ExpectNothingPrunedAlong({"Microban " + std::to_string(level), board, letters});
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// --- the search ----------------------------------------------------------------

std::vector<std::uint8_t> StartKey(const SearchContext& context) {
    std::vector<std::uint8_t> key(context.codec.KeyBytes());
    context.codec.Encode(context.level.start, key.data());
    return key;
}

TEST(BoxSearch, FewestPushesWithWeightOneAndNeverFewerWithMore) {
    const auto levels = MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    for (std::size_t i = 0; i < 12 && i < levels.size(); ++i) {
        const Board& board = levels[i].board;
        const SearchContext context(board);
        const SearchOutcome best = BoxSearch(context, Limits(5), 1);
        ASSERT_EQ(best.status, SolveStatus::kSolved) << levels[i].title;
        EXPECT_TRUE(best.pushOptimal);
        const SolutionStats bestStats = PlaySolution(board, best.letters);
        EXPECT_TRUE(bestStats.solves) << levels[i].title;
        EXPECT_LE(context.MatchingBound(StartKey(context).data()), bestStats.pushes) << levels[i].title;
        const SearchOutcome quick = BoxSearch(context, Limits(5), 3);
        ASSERT_EQ(quick.status, SolveStatus::kSolved) << levels[i].title;
        EXPECT_EQ(BoxSearch(context, Limits(5), 3).letters, quick.letters) << "the same search, the same answer";
        EXPECT_GE(PlaySolution(board, quick.letters).pushes, bestStats.pushes) << levels[i].title;
        // The fewest moves can take more pushes, never fewer.
        const SearchOutcome moves = LetterSearch(context, Limits(5));
        if (moves.status == SolveStatus::kSolved) {
            EXPECT_GE(PlaySolution(board, moves.letters).pushes, bestStats.pushes) << levels[i].title;
        }
    }
}

// Restricting pushes to a closed-off area must keep every solution's length:
// the restricted and the full search agree on the fewest pushes.
TEST(BoxSearch, ClosedOffAreasKeepTheFewestPushes) {
    const auto levels = MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    int compared = 0;
    for (std::size_t i = 0; i < 60 && i < levels.size(); ++i) {
        const Board& board = levels[i].board;
        const SearchContext context(board);
        const SearchOutcome full = BoxSearch(context, Limits(1, 300'000), 1, false);
        if (full.status != SolveStatus::kSolved) continue;
        const SearchOutcome restricted = BoxSearch(context, Limits(5, 300'000), 1, true);
        ASSERT_EQ(restricted.status, SolveStatus::kSolved) << levels[i].title;
        EXPECT_EQ(PlaySolution(board, restricted.letters).pushes, PlaySolution(board, full.letters).pushes)
            << levels[i].title;
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

TEST(BoxSearch, ProvesALevelWithAStuckBoxUnsolvable) {
    // The right box can only be pushed along the bottom wall, away from both destinations.
    const Board board =
        test::Load({"N", "F########", "F#D     #", "F#D     #", "F#      #", "F########", "B0302", "B0503", "C0101"});
    const SearchContext context(board);
    EXPECT_EQ(BoxSearch(context, Limits(5), 3).status, SolveStatus::kUnsolvable);
}

TEST(BoxSearch, StopsAtItsPositionLimit) {
    const Board board = test::Load({"N", "F##########", "F#        #", "F# D    D #", "F#        #", "F#   D    #",
                                    "F#        #", "F##########", "B0302", "B0603", "B0404", "C0101"});
    const SearchContext context(board);
    // Weight 1 searches forward alone; a higher weight from both ends, taking
    // turns unevenly, and must still stop when both tables are full.
    for (const int weight : {1, 6}) {
        const SearchOutcome outcome = BoxSearch(context, Limits(5, 8), weight);
        EXPECT_EQ(outcome.status, SolveStatus::kOutOfMemory) << "weight " << weight;
        EXPECT_LE(outcome.positions, 8u) << "weight " << weight;
    }
}

// Both sides draw on one budget; once it is spent, a side still joins a
// position it cannot keep to the other side's way, and that answer must replay.
TEST(BoxSearch, AnswersThatMeetAfterTheBudgetIsSpentReplay) {
    const Board board = test::Load({"N", "F##########", "F#        #", "F# D    D #", "F#        #", "F#   D    #",
                                    "F#        #", "F##########", "B0302", "B0603", "B0404", "C0101"});
    const SearchContext context(board);
    int answeredWhenFull = 0;
    for (std::size_t budget = 8; budget <= 400; budget += 8) {
        const SearchOutcome outcome = BoxSearch(context, Limits(5, budget), 6);
        ASSERT_LE(outcome.positions, budget);
        if (outcome.status != SolveStatus::kSolved) continue;
        EXPECT_TRUE(PlaySolution(board, outcome.letters).solves) << "budget " << budget;
        if (outcome.positions == budget) ++answeredWhenFull;
    }
    EXPECT_GT(answeredWhenFull, 0);
}

TEST(BoxLevel, FitsOnlyLevelsOfBoxesAndOneFigure) {
    EXPECT_TRUE(BoxLevel::Fits(test::Load({"N", "F#####", "F#  D#", "F#####", "B0201", "C0101"})));
    EXPECT_FALSE(BoxLevel::Fits(test::Load({"N", "F######", "F#  D #", "F######", "B0201", "C0101", "C0401"})));
    EXPECT_FALSE(BoxLevel::Fits(test::Load({"N", "F######", "F#  DD#", "F######", "B0201", "C0101"})));
    EXPECT_FALSE(BoxLevel::Fits(test::Load({"N", "F#######", "F#   WD#", "F#######", "B0201", "K01010301", "C0101"})));
    // A box standing in water has no cell of its own in the flat arrays.
    EXPECT_FALSE(BoxLevel::Fits(test::Load({"N", "F######", "F# W D#", "F######", "B0201", "C0101"})));
}

TEST(Solve, SaysWhichCountItMinimised) {
    const Board small = test::Load({"N", "F#####", "F#  D#", "F#####", "B0201", "C0101"});
    const SolveResult result = Solve(small, {});
    ASSERT_EQ(result.status, SolveStatus::kSolved);
    EXPECT_TRUE(result.optimal);
    EXPECT_TRUE(PlaySolution(small, result.letters).solves);
}

}  // namespace
}  // namespace quendle
