#include "solver/floor_regions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "box_search_support.h"
#include "level_fixture.h"
#include "solver/box_level.h"
#include "solver/solver_level.h"

namespace quendle {
namespace {

struct RegionCase {
    const char* name;
    std::vector<std::string> level;
    int regions;
};

class FreeFloorRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(FreeFloorRegions, AreCountedAmongTheBoxes) {
    const SolverLevel info(test::Load(GetParam().level));
    const BoxLevel level(info);
    BoxGrid boxes;
    boxes.Place(level, test::BoxCells(info.start));
    Walker figureArea(level);
    const int figure = figureArea.Walk(boxes, CellIndex(info.start.Cursors[1].Row, info.start.Cursors[1].Col));
    FloorRegions regions;
    EXPECT_EQ(regions.Label(level, boxes, figureArea, figure), GetParam().regions);
    EXPECT_EQ(regions.Label(level, boxes, figureArea, figure), GetParam().regions)
        << "counted again with the same marks";
}

INSTANTIATE_TEST_SUITE_P(
    FloorRegions, FreeFloorRegions,
    ::testing::Values(RegionCase{"open_room", {"N", "F######", "F#    #", "F#  D #", "F######", "B0201", "C0101"}, 1},
                      // A box in a corridor splits the floor in two.
                      RegionCase{"corridor_cut", {"N", "F#######", "F#  D  #", "F#######", "B0301", "C0101"}, 2},
                      // Two boxes cut the corridor twice; a destination counts as floor.
                      RegionCase{
                          "two_cuts", {"N", "F#########", "F# D  D  #", "F#########", "B0301", "B0601", "C0101"}, 3},
                      // A box on the only cell of a dead end leaves no area behind it.
                      RegionCase{"dead_end", {"N", "F#####", "F#  D#", "F#####", "B0201", "C0101"}, 2}),
    [](const ::testing::TestParamInfo<RegionCase>& param) { return std::string(param.param.name); });

// The count after a move, and the figure's place in a stored position, worked
// out from the labels of the position before, must equal a walk from scratch, for any box moved to any free cell. Rooms
// with pillars, corridors and dead ends give cuts, joins and pockets of
// every kind; many boxes make many small areas.
TEST(FloorRegions, WhatAMoveChangesEqualsAWalkFromScratch) {
    const std::vector<std::vector<std::string>> layouts = {
        {"N", "F##########", "F#D   #   #", "F# ## # # #", "F#  #   # #", "F## ### # #", "F#    #   #", "F# #    # #",
         "F#   ##   #", "F##########", "B0201", "C0301"},
        {"N", "F#########", "F#D  #   #", "F# #   # #", "F#   #   #", "F## ### ##", "F#       #", "F#########", "B0201",
         "C0301"},
        {"N", "F############", "F#D         #", "F# # # # # ##", "F#          #", "F############", "B0201", "C0301"},
    };
    std::mt19937 random(20261213);
    int worked = 0, walked = 0;  // figure's places told by the labels, and left to a walk
    for (const auto& layout : layouts) {
        const SolverLevel info(test::Load(layout));
        const BoxLevel level(info);
        const auto& open = level.openCells;
        for (int boxCount : {2, 5, 9, 14}) {
            if (static_cast<std::size_t>(boxCount) + 2 > open.size()) continue;
            for (int round = 0; round < 60; ++round) {
                // Boxes on random cells, the figure on a free one.
                std::vector<int> cells = open;
                std::shuffle(cells.begin(), cells.end(), random);
                const std::vector<int> boxCells(cells.begin(), cells.begin() + boxCount);
                const int figure = cells[static_cast<std::size_t>(boxCount)];
                BoxGrid boxes;
                boxes.Place(level, boxCells);
                Walker before(level), after(level), fresh(level);
                FloorRegions regions, scratch;
                regions.Label(level, boxes, before, before.Walk(boxes, figure));
                for (const int from : boxCells)
                    for (const int to : open) {
                        if (boxes.at[to] >= 0) continue;
                        boxes.Move(level, from, to);
                        // The figure after the move: where it stood (on `from` when the box took its
                        // cell), or on `from` as after a push.
                        for (const int figureAfter : {to == figure ? from : figure, from}) {
                            const int smallest = after.Walk(boxes, figureAfter);
                            const int expected = scratch.Label(level, boxes, after, smallest);
                            ASSERT_EQ(regions.CountAfterMove(level, boxes, from, to, after), expected)
                                << "box " << from << " to " << to << ", " << boxCount << " boxes";
                            const auto known = regions.After(level, boxes, from, to, figureAfter);
                            if (known.regions >= 0) {
                                ASSERT_EQ(known.regions, expected) << "box " << from << " to " << to;
                            }
                            if (known.figureCell >= 0) {
                                ASSERT_EQ(known.figureCell, smallest) << "box " << from << " to " << to;
                            }
                            worked += known.figureCell >= 0 ? 1 : 0;
                            walked += known.figureCell >= 0 ? 0 : 1;
                        }
                        boxes.Move(level, to, from);
                    }
            }
        }
    }
    EXPECT_GT(worked, walked) << "most moves cut nothing apart: the labels tell";
    EXPECT_GT(walked, 0) << "the cases left to a walk were tried too";
}

}  // namespace
}  // namespace quendle
