#include "play/walk_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_fixture.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle {
namespace {

// Plays letters on a copy of the board; every one must be a move that happens.
Board Played(const Board& board, const std::string& letters) {
    Board copy = board;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(copy, effects, random);
    for (char letter : letters) {
        EXPECT_TRUE(rules.Move(*DirectionOfLetter(letter))) << letters;
    }
    return copy;
}

int ChangedCells(const Board& a, const Board& b) {
    int changed = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) changed += a.ObjectGrid[r][c] != b.ObjectGrid[r][c];
    return changed;
}

// Three rows of five cells, the figure on the left of the middle row and an
// obstacle in the middle: the walk to the right end goes round it.
struct Obstacle {
    const char* name;
    std::vector<std::string> lines;
};

class WalkRoundObstacle : public ::testing::TestWithParam<Obstacle> {};

TEST_P(WalkRoundObstacle, TakesTheShortestWayRoundAndPushesNothing) {
    const Board board = test::Load(GetParam().lines);
    const std::optional<std::string> walk = FindWalk(board, {1, 0}, {1, 4});
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->size(), 6u) << *walk;  // four across and one out and back
    const Board after = Played(board, *walk);
    EXPECT_EQ(after.Cursors[1].Row, 1);
    EXPECT_EQ(after.Cursors[1].Col, 4);
    EXPECT_EQ(ChangedCells(board, after), 2);  // only the figure moved
    EXPECT_EQ(after.TerrainGrid, board.TerrainGrid);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, WalkRoundObstacle,
    ::testing::Values(Obstacle{"Water", {"NW", "F     ", "F  W  ", "F     ", "C0001"}},
                      Obstacle{"Pyramid", {"NP", "F     ", "F  P  ", "F     ", "C0001"}},
                      Obstacle{"Box", {"NB", "F     ", "F     ", "F     ", "C0001", "B0201"}},
                      Obstacle{"Block", {"NK", "F     ", "F     ", "F     ", "C0001", "K01010201"}},
                      // A one-armed turnstile: centre and its east arm in the middle row.
                      Obstacle{"TurnstileArm", {"NT", "F     ", "F     ", "F     ", "C0001", "D00000201"}},
                      Obstacle{"OtherFigure", {"NC", "F     ", "F     ", "F     ", "C0001", "C0201"}}),
    [](const ::testing::TestParamInfo<Obstacle>& param) { return std::string(param.param.name); });

TEST(FindWalk, AnswersNothingForCellsItCannotReach) {
    const Board board = test::Load({"NU", "F  W  ", "F  W  ", "F  W  ", "F     ", "C0000", "B0203"});
    EXPECT_FALSE(FindWalk(board, {0, 0}, {0, 4}));    // walled off by water and a box
    EXPECT_FALSE(FindWalk(board, {0, 0}, {1, 3}));    // water itself
    EXPECT_FALSE(FindWalk(board, {0, 0}, {3, 2}));    // the box's cell
    EXPECT_FALSE(FindWalk(board, {0, 0}, {25, 25}));  // outside the grid
    EXPECT_EQ(FindWalk(board, {0, 0}, {0, 0}), std::string());
    EXPECT_EQ(FindWalk(board, {0, 0}, {3, 1}).value_or("?").size(), 4u);
}

struct BoxRoute {
    const char* name;
    std::vector<std::string> lines;
    Cell target;
    int pushes;  // -1: no route
};

class FindBoxRouteTest : public ::testing::TestWithParam<BoxRoute> {};

TEST_P(FindBoxRouteTest, BringsTheBoxThereMovingNothingElse) {
    const BoxRoute& c = GetParam();
    const Board board = test::Load(c.lines);
    const Cell figure{board.Cursors[1].Row, board.Cursors[1].Col};
    const Cell box{board.Boxes[1].Row, board.Boxes[1].Col};
    const std::optional<std::string> route = FindBoxRoute(board, figure, box, c.target);
    if (c.pushes < 0) {
        EXPECT_FALSE(route) << *route;
        return;
    }
    ASSERT_TRUE(route);
    const Board after = Played(board, *route);
    EXPECT_EQ(after.Boxes[1].Row, c.target.row) << *route;
    EXPECT_EQ(after.Boxes[1].Col, c.target.col) << *route;
    for (int n = 2; n <= board.BoxCount; ++n) {
        EXPECT_EQ(after.Boxes[n].Row, board.Boxes[n].Row);
        EXPECT_EQ(after.Boxes[n].Col, board.Boxes[n].Col);
    }
    // Each push moves the box one cell: the pushes are the box's path length.
    int pushes = 0;
    Board step = board;
    for (char letter : *route) {
        const Board next = Played(step, std::string(1, letter));
        pushes += next.Boxes[1].Col != step.Boxes[1].Col || next.Boxes[1].Row != step.Boxes[1].Row;
        step = next;
    }
    EXPECT_EQ(pushes, c.pushes) << *route;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FindBoxRouteTest,
    ::testing::Values(
        BoxRoute{"Straight", {"NS", "F     ", "F     ", "F     ", "C0001", "B0201"}, {1, 4}, 2},
        // The figure walks round the box to push it up.
        BoxRoute{"WalkBehind", {"NW", "F     ", "F     ", "F     ", "C0001", "B0201"}, {0, 2}, 1},
        // Onto the cell where the figure stood.
        BoxRoute{"OntoTheFigure", {"NF", "F     ", "F     ", "F     ", "C0101", "B0201"}, {1, 0}, 2},
        // Round a corner: three pushes one way and one the other, with a walk between.
        BoxRoute{"RoundACorner", {"NR", "F     ", "F     ", "F     ", "C0001", "B0101"}, {2, 4}, 4},
        // Another box stands in the straight way: with no room to go round it
        // there is no route, with one more row there is.
        BoxRoute{"RoundAnotherBox", {"NO", "F     ", "F     ", "F     ", "C0001", "B0101", "B0301"}, {1, 4}, -1},
        BoxRoute{"RoundAnotherBoxWithRoom",
                 {"NO", "F     ", "F     ", "F     ", "F     ", "C0001", "B0101", "B0301"},
                 {1, 4},
                 5},
        BoxRoute{"IntoACorner", {"NC", "F     ", "F     ", "F     ", "C0002", "B0000"}, {2, 2}, -1},
        BoxRoute{"IntoWater", {"NW", "F  W  ", "F     ", "F     ", "C0001", "B0201"}, {0, 2}, -1}),
    [](const ::testing::TestParamInfo<BoxRoute>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quendle
