#include "solver/frozen_destinations.h"

#include <gtest/gtest.h>

#include "box_search_support.h"
#include "level_fixture.h"
#include "solver/box_level.h"

namespace quendle {
namespace {

using test::BoxCells;

// A dead-end column of destinations (rows 1-4 of column 1) is filled from
// below, the figure on the cell under the box; its lowest cell is a corner,
// and so is the destination at the bottom right.
std::vector<std::string> ColumnLevel(std::vector<std::string> boxes) {
    std::vector<std::string> lines{"N",         "F########", "F#D######", "F#D######", "F#D     #",
                                   "F#D     #", "F##    D#", "F########", "C0204"};
    lines.insert(lines.end(), boxes.begin(), boxes.end());
    return lines;
}

struct FrozenCase {
    const char* name;
    std::vector<std::string> boxes;
    int col, row;  // the box just pushed
    bool lost;
};

class FrozenDestinationsCases : public ::testing::TestWithParam<FrozenCase> {};

TEST_P(FrozenDestinationsCases, WallOffEmptyDestinationsOnlyForGood) {
    const FrozenCase& c = GetParam();
    const SolverLevel info(test::Load(ColumnLevel(c.boxes)));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, BoxCells(info.start));
    const std::vector<int> before = boxes.at;
    const int pushed = CellIndex(c.row, c.col);
    ASSERT_FALSE(DeadPush(level, boxes, pushed)) << "no simpler check sees it";
    FrozenDestinations check(level);
    EXPECT_EQ(check.Lost(boxes, pushed), c.lost);
    EXPECT_EQ(boxes.at, before) << "the check must leave the boxes as they were";
}

INSTANTIATE_TEST_SUITE_P(
    BoxLevel, FrozenDestinationsCases,
    ::testing::Values(
        // The corner under the column is filled first: no box can ever be
        // pushed up the column again.
        FrozenCase{"CornerFilledBeforeTheColumn", {"B0104", "B0303", "B0403", "B0404", "B0504"}, 1, 4, true},
        FrozenCase{"CornerFilledWhenTheColumnIsHalfFull", {"B0101", "B0104", "B0303", "B0403", "B0404"}, 1, 4, true},
        FrozenCase{"CornerFilledLast", {"B0101", "B0102", "B0103", "B0104", "B0404"}, 1, 4, false},
        // Row 3 still leads into the column's last cell from the side.
        FrozenCase{"ColumnFilledButForTheCellWithAWayIn", {"B0101", "B0102", "B0104", "B0403", "B0404"}, 1, 4, false},
        // The box on row 3 of the column can still be pushed up: no wall.
        FrozenCase{"BoxOnADestinationThatCanMoveIsNoWall", {"B0101", "B0103", "B0605", "B0403", "B0404"}, 6, 5, false},
        FrozenCase{"PushedBoxCanStillMove", {"B0103", "B0403", "B0404", "B0504", "B0503"}, 1, 3, false}),
    [](const ::testing::TestParamInfo<FrozenCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quendle
