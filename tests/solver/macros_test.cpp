#include <gtest/gtest.h>

#include "box_search_support.h"
#include "level/level_collection.h"
#include "level_fixture.h"
#include "play/level_completion.h"
#include "solver/box_level.h"
#include "solver/goal_room.h"
#include "solver/search_context.h"
#include "solver/searches.h"
#include "solver/solution_stats.h"
#include "solver/tunnels.h"

namespace quendle {
namespace {

using test::BoxCells;
using test::Limits;

std::uint32_t Push(int row, int col, int d) {
    return static_cast<std::uint32_t>(CellIndex(row, col) * 4 + d);
}

// --- tunnels -------------------------------------------------------------------

struct TunnelCase {
    const char* name;
    std::vector<std::string> level;
    int col, row;  // where the box was just pushed, eastwards
    int endCol;    // where it ends when pushed on
};

class Tunnels : public ::testing::TestWithParam<TunnelCase> {};

TEST_P(Tunnels, PushABoxOnThroughItsCorridor) {
    const TunnelCase& c = GetParam();
    const SolverLevel info(test::Load(c.level));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(info.start));
    EXPECT_EQ(TunnelEnd(level, boxes, CellIndex(c.row, c.col), kEast), CellIndex(c.row, c.endCol));
}

INSTANTIATE_TEST_SUITE_P(
    BoxLevel, Tunnels,
    ::testing::Values(
        // The corridor of row 2 runs from column 2 to 5 and opens into a room.
        TunnelCase{"ThroughToTheRoomBeyond",
                   {"N", "F##########", "F######  D#", "F#        #", "F######   #", "F##########", "B0302", "C0202"},
                   3,
                   2,
                   6},
        TunnelCase{"StopsOnADestination",
                   {"N", "F##########", "F######   #", "F#    D   #", "F######   #", "F##########", "B0302", "C0202"},
                   3,
                   2,
                   5},
        TunnelCase{
            "StopsBeforeAnotherBox",
            {"N", "F##########", "F######  D#", "F#        #", "F######  D#", "F##########", "B0302", "B0502", "C0202"},
            3,
            2,
            4},
        // The figure behind the box stands in the open: it may step round.
        TunnelCase{"NotWhenTheFigureCanStepRound",
                   {"N", "F##########", "F#  ###  D#", "F#        #", "F######   #", "F##########", "B0302", "C0202"},
                   3,
                   2,
                   3}),
    [](const ::testing::TestParamInfo<TunnelCase>& param) { return std::string(param.param.name); });

// --- goal rooms ----------------------------------------------------------------

// Three destinations at the end of a corridor: the entrance is the cell
// before them, and the deepest must be filled first.
const std::vector<std::string> kCorridorRoom = {
    "N",       "F###########", "F#    ######", "F#      DDD#", "F#    ######", "F#    #",
    "F#    #", "F######",      "B0302",        "B0303",        "B0304",        "C0101"};

TEST(GoalRoom, FillsTheDeepestDestinationFirstAndOnlyInOrder) {
    const SolverLevel info(test::Load(kCorridorRoom));
    const BoxLevel level(info);
    const auto room = GoalRoom::Find(level);
    ASSERT_TRUE(room.has_value());
    EXPECT_EQ(room->Entrance(), CellIndex(2, 6));
    EXPECT_EQ(room->Order(), (std::vector<int>{CellIndex(2, 9), CellIndex(2, 8), CellIndex(2, 7)}));

    // The box on column 5 was just pushed onto the entrance; it is shown
    // where it stood before.
    BoxGrid boxes;
    boxes.Place(level, {CellIndex(2, 5), CellIndex(3, 4), CellIndex(4, 4)});
    const auto* pushes = room->Pushes(boxes, CellIndex(2, 5));
    ASSERT_NE(pushes, nullptr) << "an empty room takes a box for its deepest destination";
    EXPECT_EQ(*pushes, (std::vector<std::uint32_t>{Push(2, 5, kEast), Push(2, 6, kEast), Push(2, 7, kEast)}));
    EXPECT_EQ(room->Pushes(boxes, CellIndex(2, 7)), nullptr) << "a box that came from inside the room";

    boxes.Place(level, {CellIndex(2, 5), CellIndex(2, 9), CellIndex(4, 4)});
    ASSERT_NE(room->Pushes(boxes, CellIndex(2, 5)), nullptr);
    EXPECT_EQ(room->Pushes(boxes, CellIndex(2, 5))->size(), 2u);
    boxes.Place(level, {CellIndex(2, 5), CellIndex(2, 8), CellIndex(4, 4)});
    EXPECT_EQ(room->Pushes(boxes, CellIndex(2, 5)), nullptr) << "the room is not filled in order";
}

TEST(GoalRoom, NeedsASingleEntranceAndNoBoxInside) {
    auto find = [](const std::vector<std::string>& lines) {
        const SolverLevel info(test::Load(lines));
        return GoalRoom::Find(BoxLevel(info)).has_value();
    };
    // A second way in, from the row below.
    EXPECT_FALSE(find({"N", "F###########", "F#    ######", "F#      DDD#", "F#    ###  #", "F#         #",
                       "F###########", "B0402", "B0403", "B0404", "C0101"}));
    // A box already in the room.
    EXPECT_FALSE(find({"N", "F###########", "F#    ######", "F#      DDD#", "F#    ######", "F#    #", "F#    #",
                       "F######", "B0402", "B0802", "B0403", "C0101"}));
}

// --- the quick search with macros ----------------------------------------------

TEST(BoxSearch, MacrosFillAGoalRoomAndTheAnswerReplays) {
    const Board board = test::Load(kCorridorRoom);
    const SearchContext context(board);
    const SearchOutcome outcome = BoxSearch(context, Limits(5, 100'000), 6, true, true);
    ASSERT_EQ(outcome.status, SolveStatus::kSolved);
    EXPECT_FALSE(outcome.pushOptimal);
    EXPECT_TRUE(PlaySolution(board, outcome.letters).solves);
}

// The quick search with macros solves what it solves without them (within a
// fixed number of positions, not of seconds), every answer replays, and the
// same search gives the same answer.
TEST(BoxSearch, MacrosLoseNoMicrobanLevelAndEveryAnswerReplays) {
    const auto levels = test::MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    int compared = 0;
    for (const auto& [title, board] : levels) {
        if (!BoxLevel::Fits(board)) continue;
        const SearchContext context(board);
        const SearchOutcome plainSearch = BoxSearch(context, Limits(60, 40'000), 6, true, false);
        if (plainSearch.status != SolveStatus::kSolved) continue;
        const SearchOutcome withMacros = BoxSearch(context, Limits(60, 200'000), 6, true, true);
        ASSERT_EQ(withMacros.status, SolveStatus::kSolved) << title;
        EXPECT_TRUE(PlaySolution(board, withMacros.letters).solves) << title;
        EXPECT_EQ(BoxSearch(context, Limits(60, 200'000), 6, true, true).letters, withMacros.letters) << title;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// --- threads ---------------------------------------------------------------------

// Threads share out each batch of positions; the answer and the positions
// stored are the same for any number of them. Several threads also drop, while
// expanding, the successors the table turns down anyway, which one thread
// leaves to the storing: so this also shows that they drop no other. A small
// table fills up, where a side meets the other with positions it cannot keep.
TEST(BoxSearch, GivesTheSameAnswerWithOneAndFourThreads) {
    const LevelCollection microban = ReadCollection(QUENDLE_SHARED_LEVELS "/microban1.xsb");
    for (const int number : {35, 60, 93, 110, 144}) {
        const Board board = test::Load(microban.file.lines, number);
        const SearchContext context(board);
        for (const int weight : {1, 6})
            for (const std::size_t capacity : {30'000u, 2'000u}) {
                const SearchOutcome one = BoxSearch(context, Limits(60, capacity), weight, true, weight > 1, 1);
                const SearchOutcome four = BoxSearch(context, Limits(60, capacity), weight, true, weight > 1, 4);
                const std::string name = "Microban " + std::to_string(number) + ", weight " + std::to_string(weight) +
                                         ", " + std::to_string(capacity) + " positions";
                EXPECT_EQ(one.status, four.status) << name;
                EXPECT_EQ(one.letters, four.letters) << name;
                EXPECT_EQ(one.positions, four.positions) << name;
                EXPECT_GT(one.positions, 200u) << "a level too small to show anything";
            }
    }
}

}  // namespace
}  // namespace quendle
