#include "solver/packing_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_fixture.h"
#include "solver/box_level.h"
#include "solver/solver_level.h"

namespace quendle {
namespace {

// The place of a destination in the order, or -1.
int PlaceOf(const PackingOrder& packing, int row, int col) {
    const auto& order = packing.Order();
    const auto at = std::find(order.begin(), order.end(), CellIndex(row, col));
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

bool Waits(const PackingOrder& packing, int later, int earlier) {
    const auto& before = packing.Before()[static_cast<std::size_t>(later)];
    return std::find(before.begin(), before.end(), earlier) != before.end();
}

// A one-wide column of destinations, closed at the top, opening below into
// a room with the boxes.
const std::vector<std::string> kColumn = {"N",        "F#######", "F###D###", "F###D###", "F###D###",
                                          "F#     #", "F#     #", "F#     #", "F#######", "B0205",
                                          "B0305",    "B0405",    "C0106"};

// Two destinations, each at the end of a pocket of its own.
const std::vector<std::string> kTwoPockets = {"N",        "F#######", "F#D###D#", "F#     #", "F#     #",
                                              "F#     #", "F#######", "B0203",    "B0403",    "C0304"};

// Three destinations at the end of a corridor, behind one entrance.
const std::vector<std::string> kCorridorRoom = {
    "N",       "F###########", "F#    ######", "F#      DDD#", "F#    ######", "F#    #",
    "F#    #", "F######",      "B0302",        "B0303",        "B0304",        "C0101"};

// Four destinations in a corner: the two in the nook above are reached only
// over the two below them.
const std::vector<std::string> kNook = {"N",          "F##########", "F#DD#######", "F#DD     #",
                                        "F#       #", "F#       #",  "F##########", "B0203",
                                        "B0303",      "B0503",       "B0603",       "C0104"};

TEST(PackingOrder, ColumnComesOutTopDownEachWaitingForTheOnesAbove) {
    const SolverLevel info(test::Load(kColumn));
    const BoxLevel level(info);
    const PackingOrder packing = PackingOrder::ForDestinations(level);
    EXPECT_EQ(packing.Order(), (std::vector<int>{CellIndex(1, 3), CellIndex(2, 3), CellIndex(3, 3)}));
    EXPECT_EQ(packing.Before(), (std::vector<std::vector<int>>{{}, {0}, {0, 1}}));
}

TEST(PackingOrder, GoalRoomFillsFromItsFarEnd) {
    const SolverLevel info(test::Load(kCorridorRoom));
    const BoxLevel level(info);
    const PackingOrder packing = PackingOrder::ForDestinations(level);
    EXPECT_EQ(packing.Order(), (std::vector<int>{CellIndex(2, 9), CellIndex(2, 8), CellIndex(2, 7)}));
}

TEST(PackingOrder, NookIsFilledBeforeTheCellsThatLeadToIt) {
    const SolverLevel info(test::Load(kNook));
    const BoxLevel level(info);
    const PackingOrder packing = PackingOrder::ForDestinations(level);
    ASSERT_EQ(packing.Order().size(), 4u);
    for (const int col : {1, 2}) {
        const int nook = PlaceOf(packing, 1, col), below = PlaceOf(packing, 2, col);
        ASSERT_GE(nook, 0);
        ASSERT_GE(below, 0);
        EXPECT_LT(nook, below) << "column " << col;
        EXPECT_TRUE(Waits(packing, below, nook)) << "column " << col;
    }
}

TEST(PackingOrder, IndependentDestinationsWaitForNoOther) {
    const SolverLevel info(test::Load(kTwoPockets));
    const BoxLevel level(info);
    const PackingOrder packing = PackingOrder::ForDestinations(level);
    ASSERT_EQ(packing.Order().size(), 2u);
    EXPECT_EQ(packing.Before(), (std::vector<std::vector<int>>{{}, {}}));
}

// A box on the door of a room, another inside: the one on the door must be
// pushed out first, so the search backward fills the room's starting cell
// before the door's.
const std::vector<std::string> kDoor = {"N",           "F##########", "F#    #   #", "F#       D#", "F#    #  D#",
                                        "F##########", "B0202",       "B0502",       "C0101"};

TEST(PackingOrder, StartingCellsAreFilledBackwardFromTheFarEnd) {
    const SolverLevel info(test::Load(kDoor));
    const BoxLevel level(info);
    const PackingOrder packing = PackingOrder::ForStartingCells(level);
    EXPECT_EQ(packing.Order(), (std::vector<int>{CellIndex(2, 2), CellIndex(2, 5)}));
    EXPECT_EQ(packing.Before(), (std::vector<std::vector<int>>{{}, {0}}));
}

// --- how far a position has come along the order --------------------------------

struct ProgressCase {
    const char* name;
    const std::vector<std::string>* level;
    std::vector<int> filled;  // places in the order that hold boxes
    int prefix, inPlan;
};

class PackingProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(PackingProgress, CountsDestinationsFilledInOrder) {
    const ProgressCase& c = GetParam();
    const SolverLevel info(test::Load(*c.level));
    const BoxLevel level(info);
    const PackingOrder packing = PackingOrder::ForDestinations(level);
    // The boxes not on the destinations named stand on their starting cells.
    std::vector<int> cells;
    for (const int k : c.filled) cells.push_back(packing.Order()[static_cast<std::size_t>(k)]);
    for (int b = 1; static_cast<int>(cells.size()) < level.boxCount; ++b)
        cells.push_back(CellIndex(info.start.Boxes[b].Row, info.start.Boxes[b].Col));
    BoxGrid boxes;
    boxes.Place(level, cells);
    std::vector<std::uint8_t> scratch;
    EXPECT_EQ(packing.Prefix(boxes), c.prefix);
    EXPECT_EQ(packing.InPlan(boxes, scratch), c.inPlan);
}

INSTANTIATE_TEST_SUITE_P(PackingOrder, PackingProgress,
                         ::testing::Values(ProgressCase{"column_empty", &kColumn, {}, 0, 0},
                                           ProgressCase{"column_deepest", &kColumn, {0}, 1, 1},
                                           ProgressCase{"column_two_in_order", &kColumn, {0, 1}, 2, 2},
                                           // Boxes near the entrance first wall off the rest: nothing counts.
                                           ProgressCase{"column_entrance_only", &kColumn, {2}, 0, 0},
                                           ProgressCase{"column_gap", &kColumn, {0, 2}, 1, 1},
                                           ProgressCase{"column_full", &kColumn, {0, 1, 2}, 3, 3},
                                           // The second pocket's destination counts on its own, out of the order too.
                                           ProgressCase{"pockets_second_only", &kTwoPockets, {1}, 0, 1},
                                           ProgressCase{"pockets_both", &kTwoPockets, {0, 1}, 2, 2}),
                         [](const ::testing::TestParamInfo<ProgressCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace quendle
