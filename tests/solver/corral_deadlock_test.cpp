#include "solver/corral_deadlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "box_search_support.h"
#include "level_fixture.h"
#include "solver/corral.h"
#include "solver/search_context.h"
#include "solver/searches.h"

namespace quendle {
namespace {

using test::BoxCells;

// A level loaded with its boxes placed, the figure's area walked and the
// closed-off area that restricts the pushes found.
struct CorralPosition {
    explicit CorralPosition(const std::vector<std::string>& lines)
        : board(test::Load(lines)), info(board), level(info), walker(level), finder(level) {
        boxes.Place(level, BoxCells(board));
        figure = CellIndex(board.Cursors[1].Row, board.Cursors[1].Col);
        walker.Walk(boxes, figure);
        std::vector<std::uint8_t> allowed;
        restricted = finder.Restrict(boxes, walker, allowed);
    }
    Board board;
    SolverLevel info;
    BoxLevel level;
    BoxGrid boxes;
    Walker walker;
    CorralFinder finder;
    int figure = 0;
    bool restricted = false;
};

struct CorralCase {
    const char* name;
    std::vector<std::string> level;
    bool lost;
};

class CorralDeadlocks : public ::testing::TestWithParam<CorralCase> {};

// Each level is checked against a search that uses none of the deadlock
// rules, so a wrong case cannot hide a wrong rule.
TEST_P(CorralDeadlocks, AreProvenOnlyWhereTheLevelIsLost) {
    const CorralCase& c = GetParam();
    CorralPosition at(c.level);
    ASSERT_TRUE(at.restricted) << "the figure stays out of an area only its boxes can open";
    CorralProver prover(at.level);
    DeadPatterns::Pattern learned;
    EXPECT_EQ(prover.Lost(at.boxes, at.finder.Area(), at.figure, learned), c.lost);
    const SearchContext context(at.board);
    const SearchOutcome plain = PushSearch(context, test::Limits(30));
    EXPECT_EQ(plain.status, c.lost ? SolveStatus::kUnsolvable : SolveStatus::kSolved);
    const SearchOutcome pruned = BoxSearch(context, test::Limits(30), 1);
    EXPECT_EQ(pruned.status, plain.status);
    if (c.lost) {
        EXPECT_LE(pruned.positions, 1u) << "the start is proven lost before any push";
    }
}

INSTANTIATE_TEST_SUITE_P(CorralProver, CorralDeadlocks,
                         ::testing::Values(
                             // The lower box must go up, which needs the figure below it: each
                             // push that lets the figure in wedges a box in a corner.
                             CorralCase{"OneWayInLosesTheBoxThatMustGoUp",
                                        {"N", "F######", "F# D###", "F#  ###", "F#D   #", "F#    #", "F#  ###",
                                         "F######", "B0103", "B0204", "C0304"},
                                        true},
                             CorralCase{"TheSameWayInFillsADestination",
                                        {"N", "F######", "F#  ###", "F#  ###", "F#D   #", "F#    #", "F# D###",
                                         "F######", "B0103", "B0204", "C0304"},
                                        false},
                             // Three boxes round a room below the destinations.
                             CorralCase{"ThreeBoxesAroundARoomCannotGetOut",
                                        {"N", "F######", "F#   ##", "F#DDD##", "F#   ##", "F#    #", "F#    #",
                                         "F######", "B0103", "B0303", "B0204", "C0203"},
                                        true},
                             CorralCase{"ThreeBoxesAroundARoomWithItsDestinations",
                                        {"N", "F######", "F#   ##", "F#   ##", "F#   ##", "F#DDD #", "F#    #",
                                         "F######", "B0103", "B0303", "B0204", "C0203"},
                                        false}),
                         [](const ::testing::TestParamInfo<CorralCase>& param) {
                             return std::string(param.param.name);
                         });

// The pattern learned from a lost position prunes a later one holding the
// same boxes, whatever other boxes there are, with the figure on the same side.
TEST(DeadPatterns, HoldWhereverTheBoxesStandWithTheFigureOnTheSameSide) {
    CorralPosition at(
        {"N", "F######", "F# D###", "F#  ###", "F#D   #", "F#    #", "F#  ###", "F######", "B0103", "B0204", "C0304"});
    ASSERT_TRUE(at.restricted);
    CorralProver prover(at.level);
    DeadPatterns::Pattern learned;
    ASSERT_TRUE(prover.Lost(at.boxes, at.finder.Area(), at.figure, learned));
    DeadPatterns patterns(at.level);
    patterns.Add(learned);
    patterns.Add(learned);
    EXPECT_EQ(patterns.Size(), 1u) << "a pattern is kept once";

    const int upper = CellIndex(3, 1), lower = CellIndex(4, 2);
    BoxGrid later;
    later.Place(at.level, {upper, lower, CellIndex(2, 2)});
    EXPECT_TRUE(patterns.Holds(later, lower, CellIndex(3, 4)));
    EXPECT_TRUE(patterns.Holds(later, upper, CellIndex(1, 1)));
    EXPECT_FALSE(patterns.Holds(later, lower, CellIndex(5, 1))) << "the figure inside can push the box up";
    EXPECT_FALSE(patterns.Holds(later, CellIndex(2, 2), CellIndex(3, 4))) << "no pattern has a box there";
    later.Place(at.level, {upper, CellIndex(4, 3)});
    EXPECT_FALSE(patterns.Holds(later, upper, CellIndex(3, 4)));
}

// The level's lines with the boxes and the figure where a walk left them.
std::vector<std::string> LinesOf(const BoxLevel& level, const BoxGrid& boxes, int figure) {
    int rows = 0, cols = 0;
    for (const int cell : level.openCells) {
        rows = std::max(rows, RowOf(cell) + 2);
        cols = std::max(cols, ColOf(cell) + 2);
    }
    std::vector<std::string> lines{"N"};
    for (int row = 0; row < rows; ++row) {
        std::string line = "F";
        for (int col = 0; col < cols; ++col) {
            const int cell = CellIndex(row, col);
            line += level.compact[static_cast<std::size_t>(cell)] < 0 ? '#' : level.goal[cell] ? 'D' : ' ';
        }
        lines.push_back(line);
    }
    auto at = [](char kind, int cell) {
        char text[24];  // room for any int, though cells give two digits each
        std::snprintf(text, sizeof text, "%c%02d%02d", kind, ColOf(cell), RowOf(cell));
        return std::string(text);
    };
    for (const int cell : boxes.cells) lines.push_back(at('B', cell));
    lines.push_back(at('C', figure));
    return lines;
}

// Positions met on random walks through the small levels of Microban I: every
// one proven lost, or holding a pattern learned on an earlier walk, must be
// lost for a search that knows no deadlock rule.
TEST(CorralProver, EveryPositionProvenLostOnRandomWalksIsLost) {
    const auto levels = test::MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    std::mt19937 random(16);
    int proven = 0, held = 0, proof = 0;  // proof: the plain search went through every position
    for (const auto& [title, board] : levels) {
        if (!BoxLevel::Fits(board) || board.BoxCount > 4) continue;
        const SolverLevel info(board);
        const BoxLevel level(info);
        Walker walker(level);
        CorralFinder finder(level);
        CorralProver prover(level);
        DeadPatterns patterns(level);
        for (int walk = 0; walk < 20; ++walk) {
            BoxGrid boxes;
            boxes.Place(level, BoxCells(board));
            int figure = CellIndex(board.Cursors[1].Row, board.Cursors[1].Col);
            for (int push = 0; push < 30; ++push) {
                walker.Walk(boxes, figure);
                std::vector<std::pair<int, int>> pushes;
                for (const int from : boxes.cells)
                    for (int d = 0; d < 4; ++d) {
                        const int behind = level.Next(from, (d + 2) % 4), to = level.Next(from, d);
                        if (behind != kNoNeighbour && to != kNoNeighbour && walker.Reached(behind) &&
                            boxes.at[to] < 0 && !level.Dead(to))
                            pushes.emplace_back(from, to);
                    }
                if (pushes.empty()) break;
                const auto [from, to] = pushes[random() % pushes.size()];
                boxes.Move(level, from, to);
                figure = from;
                if (FreezeDeadlock(level, boxes, to)) break;
                walker.Walk(boxes, figure);
                bool lost = std::any_of(boxes.cells.begin(), boxes.cells.end(),
                                        [&](int cell) { return patterns.Holds(boxes, cell, figure); });
                held += lost ? 1 : 0;
                std::vector<std::uint8_t> allowed;
                DeadPatterns::Pattern learned;
                if (!lost && finder.Restrict(boxes, walker, allowed) &&
                    prover.Lost(boxes, finder.Area(), figure, learned)) {
                    patterns.Add(learned);
                    lost = true;
                    ++proven;
                }
                if (!lost) continue;
                const SearchOutcome plain =
                    PushSearch(SearchContext(test::Load(LinesOf(level, boxes, figure))), test::Limits(60, 300'000));
                ASSERT_NE(plain.status, SolveStatus::kSolved) << title << " after " << push + 1 << " pushes";
                proof += plain.status == SolveStatus::kUnsolvable ? 1 : 0;
                break;
            }
        }
    }
    EXPECT_GT(proven, 100);
    EXPECT_GT(held, 100) << "patterns learned on one walk prune others";
    EXPECT_EQ(proof, proven + held) << "the plain search gave up on some";
}

}  // namespace
}  // namespace quendle
