#include "solver/floor_regions.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// out from the labels of the position before, must equal a walk from scratch,
// for any box moved to any free cell, the figure where it stood, where the box
// left, or beyond the box as after a pull. Rooms with pillars give loops;
// corridors, branches and dead ends give cells that cut their area apart;
// many boxes make many small areas.
TEST(FloorRegions, WhatAMoveChangesEqualsAWalkFromScratch) {
    const std::vector<std::vector<std::string>> layouts = {
        {"N", "F##########", "F#D   #   #", "F# ## # # #", "F#  #   # #", "F## ### # #", "F#    #   #", "F# #    # #",
         "F#   ##   #", "F##########", "B0201", "C0301"},
        {"N", "F#########", "F#D  #   #", "F# #   # #", "F#   #   #", "F## ### ##", "F#       #", "F#########", "B0201",
         "C0301"},
        {"N", "F############", "F#D         #", "F# # # # # ##", "F#          #", "F############", "B0201", "C0301"},
        // Corridors only: a loop with branches and dead ends hanging off it.
        {"N", "F#############", "F#D      #  ##", "F# ##### # ###", "F#   #     # #", "F### # ### # #",
         "F#   #   #   #", "F# ##### # ###", "F#       #   #", "F#############", "B0201", "C0301"},
        // A tree of corridors, no loop at all, and a wider room at one end.
        {"N", "F############", "F#D    #    #", "F### ### ## #", "F#     #  # #", "F# ### ## ###", "F#   #      #",
         "F### #  ##  #", "F#   #  ##  #", "F############", "B0201", "C0301"},
    };
    std::mt19937 random(20261213);
    // Moves onto a cell that cuts the figure's area apart, onto one that cuts
    // another area apart, and onto one that cuts nothing.
    int figureCuts = 0, pocketCuts = 0, whole = 0;
    for (const auto& layout : layouts) {
        const SolverLevel info(test::Load(layout));
        const BoxLevel level(info);
        const auto& open = level.openCells;
        for (int boxCount : {1, 2, 5, 9, 14}) {
            if (static_cast<std::size_t>(boxCount) + 2 > open.size()) continue;
            for (int round = 0; round < 60; ++round) {
                // Boxes on random cells, the figure on a free one.
                std::vector<int> cells = open;
                std::shuffle(cells.begin(), cells.end(), random);
                const std::vector<int> boxCells(cells.begin(), cells.begin() + boxCount);
                const int figure = cells[static_cast<std::size_t>(boxCount)];
                BoxGrid boxes;
                boxes.Place(level, boxCells);
                Walker before(level), after(level);
                FloorRegions regions, scratch;
                const int regionsBefore = regions.Label(level, boxes, before, before.Walk(boxes, figure));
                // The cells where one more box would leave more areas.
                std::vector<bool> cutsArea(kCellCount, false);
                for (const int cell : open) {
                    if (boxes.at[cell] >= 0) continue;
                    std::vector<int> more = boxCells;
                    more.push_back(cell);
                    BoxGrid grid;
                    grid.Place(level, more);
                    const auto free = std::find_if(open.begin(), open.end(), [&](int c) { return grid.at[c] < 0; });
                    cutsArea[static_cast<std::size_t>(cell)] =
                        free != open.end() &&
                        scratch.Label(level, grid, after, after.Walk(grid, *free)) > regionsBefore;
                }
                // Moves in no order of cells, as a search meets them: the first
                // move into an area roots its tree.
                std::vector<int> targets = open;
                std::shuffle(targets.begin(), targets.end(), random);
                for (const int from : boxCells)
                    for (const int to : targets) {
                        if (boxes.at[to] >= 0) continue;
                        boxes.Move(level, from, to);
                        ++(!cutsArea[static_cast<std::size_t>(to)] ? whole
                           : before.Reached(to)                    ? figureCuts
                                                                   : pocketCuts);
                        std::vector<int> figures = {to == figure ? from : figure, from};
                        for (int d = 0; d < 4; ++d) {
                            const int beyond = level.Next(from, d) == to ? level.Next(to, d) : kNoNeighbour;
                            if (beyond != kNoNeighbour && boxes.at[beyond] < 0) figures.push_back(beyond);
                        }
                        for (const int figureAfter : figures) {
                            const int smallest = after.Walk(boxes, figureAfter);
                            const int expected = scratch.Label(level, boxes, after, smallest);
                            const auto known = regions.After(level, boxes, from, to, figureAfter);
                            ASSERT_EQ(known.regions, expected)
                                << "box " << from << " to " << to << ", " << boxCount << " boxes";
                            ASSERT_EQ(known.figureCell, smallest)
                                << "box " << from << " to " << to << ", figure on " << figureAfter;
                        }
                        boxes.Move(level, to, from);
                    }
            }
        }
    }
    EXPECT_GT(figureCuts, 0);
    EXPECT_GT(pocketCuts, 0);
    EXPECT_GT(whole, 0);
}

}  // namespace
}  // namespace quendle
