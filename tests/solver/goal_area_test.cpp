#include "solver/goal_area.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "box_search_support.h"
#include "level_fixture.h"
#include "solver/box_level.h"
#include "solver/search_context.h"
#include "solver/searches.h"
#include "solver/solution_stats.h"

namespace quendle {
namespace {

using test::Limits;

std::uint32_t Push(int row, int col, int d) {
    return static_cast<std::uint32_t>(CellIndex(row, col) * 4 + d);
}

// Three destinations in a corridor open at both ends: boxes come in from the
// west through column 4 or from the east through column 8. The middle one
// must be filled first, then each end from its own side.
const std::vector<std::string> kTwoEntrances = {"N",
                                                "F#############",
                                                "F#           #",
                                                "F#           #",
                                                "F#   #####   #",
                                                "F#    DDD    #",
                                                "F#   #####   #",
                                                "F#           #",
                                                "F#           #",
                                                "F#############",
                                                "B0303",
                                                "B1003",
                                                "B0606",
                                                "C0202"};
// Rows and columns of the level as the game counts them (row 1 is "F#####...").
constexpr int kRow = 4;

std::vector<int> Sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(GoalArea, FindsTheOrderAndTheEntrancesOfEachStep) {
    const SolverLevel info(test::Load(kTwoEntrances));
    const BoxLevel level(info);
    const auto area = GoalArea::Find(level);
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(Sorted(area->Entrances()), (std::vector<int>{CellIndex(kRow, 4), CellIndex(kRow, 8)}));
    EXPECT_EQ(area->Order(), (std::vector<int>{CellIndex(kRow, 6), CellIndex(kRow, 7), CellIndex(kRow, 5)}));
    ASSERT_EQ(area->Ways().size(), 3u);
    EXPECT_EQ(Sorted(area->Ways()[0]), (std::vector<int>{CellIndex(kRow, 4), CellIndex(kRow, 8)}));
    EXPECT_EQ(area->Ways()[1], (std::vector<int>{CellIndex(kRow, 8)}));
    EXPECT_EQ(area->Ways()[2], (std::vector<int>{CellIndex(kRow, 4)}));
}

TEST(GoalArea, PushesAnArrivingBoxOnToTheNextDestinationOnly) {
    const SolverLevel info(test::Load(kTwoEntrances));
    const BoxLevel level(info);
    const auto area = GoalArea::Find(level);
    ASSERT_TRUE(area.has_value());
    GoalArea::Scratch scratch;
    std::vector<std::uint32_t> path;
    BoxGrid boxes;
    // The box was just pushed east onto the west entrance; it is shown where
    // it stood before.
    boxes.Place(level, {CellIndex(kRow, 3), CellIndex(2, 10), CellIndex(6, 6)});
    ASSERT_TRUE(area->Pushes(boxes, CellIndex(kRow, 3), CellIndex(kRow, 4), path, scratch));
    EXPECT_EQ(path, (std::vector<std::uint32_t>{Push(kRow, 3, kEast), Push(kRow, 4, kEast)}));
    EXPECT_FALSE(area->Pushes(boxes, CellIndex(kRow, 2), CellIndex(kRow, 3), path, scratch)) << "not an entrance";

    // With the middle filled, the next (column 7) comes from the east only.
    boxes.Place(level, {CellIndex(kRow, 3), CellIndex(kRow, 6), CellIndex(kRow, 9)});
    EXPECT_FALSE(area->Pushes(boxes, CellIndex(kRow, 3), CellIndex(kRow, 4), path, scratch));
    ASSERT_TRUE(area->Pushes(boxes, CellIndex(kRow, 9), CellIndex(kRow, 8), path, scratch));
    EXPECT_EQ(path, (std::vector<std::uint32_t>{Push(kRow, 9, kWest)}));

    // Filled out of order: no macro.
    boxes.Place(level, {CellIndex(kRow, 3), CellIndex(kRow, 7), CellIndex(2, 2)});
    EXPECT_FALSE(area->Pushes(boxes, CellIndex(kRow, 3), CellIndex(kRow, 4), path, scratch));
}

struct BreakCase {
    const char* name;
    std::vector<int> boxCols;  // boxes on row kRow; a third stands far off
    int from, to;              // columns of the push, on row kRow
    bool breaks;
};

class GoalAreaOrder : public ::testing::TestWithParam<BreakCase> {};

TEST_P(GoalAreaOrder, LeavesOutPushesThatSpoilTheOrder) {
    const BreakCase& c = GetParam();
    const SolverLevel info(test::Load(kTwoEntrances));
    const BoxLevel level(info);
    const auto area = GoalArea::Find(level);
    ASSERT_TRUE(area.has_value());
    std::vector<int> cells;
    for (const int col : c.boxCols) cells.push_back(CellIndex(kRow, col));
    for (int col = 1; cells.size() < 3; ++col) cells.push_back(CellIndex(7, col));
    BoxGrid boxes;
    boxes.Place(level, cells);
    EXPECT_EQ(area->Breaks(boxes, CellIndex(kRow, c.from), CellIndex(kRow, c.to)), c.breaks);
}

INSTANTIATE_TEST_SUITE_P(BoxLevel, GoalAreaOrder,
                         ::testing::Values(BreakCase{"OntoTheEntrance", {3}, 3, 4, false},
                                           BreakCase{"OntoADestinationBeforeItsTurn", {4}, 4, 5, true},
                                           BreakCase{"OntoTheNextDestination", {6, 8}, 8, 7, false},
                                           BreakCase{"ABoxInPlaceMovesOn", {6}, 6, 5, true},
                                           // Once out of order, the area is no longer guarded.
                                           BreakCase{"AlreadyOutOfOrder", {5, 8}, 8, 7, false},
                                           BreakCase{"AlreadyOutOfOrderInside", {5, 7}, 7, 8, false}),
                         [](const ::testing::TestParamInfo<BreakCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(GoalArea, NeedsTwoEntrancesAndNoBoxInside) {
    auto find = [](const std::vector<std::string>& lines) {
        const SolverLevel info(test::Load(lines));
        return GoalArea::Find(BoxLevel(info)).has_value();
    };
    // The east end walled up: a room with one way in, left to GoalRoom.
    EXPECT_FALSE(find({"N", "F#############", "F#           #", "F#           #", "F#   #########", "F#    DDD#   #",
                       "F#   #####   #", "F#           #", "F#           #", "F#############", "B0303", "B1007",
                       "B0606", "C0202"}));
    // A box already on a destination of the area.
    EXPECT_FALSE(find({"N", "F#############", "F#           #", "F#           #", "F#   #####   #", "F#    DDD    #",
                       "F#   #####   #", "F#           #", "F#           #", "F#############", "B0303", "B0604",
                       "B0606", "C0202"}));
}

// The quick search fills the area in its order; the answer replays, and is
// the same with one thread and four.
TEST(BoxSearch, AreaMacrosFillAGoalAreaAndTheAnswerReplays) {
    const Board board = test::Load(kTwoEntrances);
    const SearchContext context(board);
    const SearchOutcome one = BoxSearch(context, Limits(5, 100'000), 6, true, true, 1, true);
    ASSERT_EQ(one.status, SolveStatus::kSolved);
    EXPECT_TRUE(PlaySolution(board, one.letters).solves);
    const SearchOutcome four = BoxSearch(context, Limits(5, 100'000), 6, true, true, 4, true);
    EXPECT_EQ(four.letters, one.letters);
}

}  // namespace
}  // namespace quendle
