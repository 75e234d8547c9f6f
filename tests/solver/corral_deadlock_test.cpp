#include "solver/corral_deadlock.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quendle
