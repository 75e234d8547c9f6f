#include "solver/dead_position_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "level/level_collection.h"
#include "level_fixture.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle {
namespace {

struct LostCase {
    const char* name;
    std::vector<std::string> level;
    std::vector<LostBox> lost;
};

class LostBoxes : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostBoxes, AreFoundAndOnlyThey) {
    EXPECT_EQ(FindLostBoxes(test::Load(GetParam().level)), GetParam().lost);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LostBoxes,
    ::testing::Values(
        LostCase{"BoxInACorner", {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "C0301"}, {{2, 1}}},
        LostCase{"BoxAlongAWallWithoutDestination",
                 {"N", "F######", "F#   D#", "F#    #", "F#    #", "F######", "B0203", "C0101"},
                 {{3, 2}}},
        LostCase{"TwoBoxesSideBySideAtAWall",
                 {"N", "F######", "F#   D#", "F#   D#", "F#    #", "F######", "B0203", "B0303", "C0101"},
                 {{3, 2}, {3, 3}}},
        LostCase{"SquareOfFourBoxesInTheOpen",
                 {"N", "F########", "F#DDDD  #", "F#      #", "F#      #", "F#      #", "F########", "B0302", "B0402",
                  "B0303", "B0403", "C0104"},
                 {{2, 3}, {2, 4}, {3, 3}, {3, 4}}},
        // Side by side along a wall that leads to destinations: no dead
        // square, but each holds the other.
        LostCase{"FrozenPairOnALiveWall",
                 {"N", "F#######", "F#     #", "F#     #", "F#D  DD#", "F#######", "B0203", "B0303", "B0302", "C0101"},
                 {{3, 2}, {3, 3}}},
        LostCase{
            "FrozenOnDestinationsIsFine",
            {"N", "F######", "F#    #", "F#  DD#", "F#  DD#", "F######", "B0302", "B0402", "B0303", "B0403", "C0101"},
            {}},
        LostCase{"BoxNextToAWallThatLeadsHome", {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0201", "C0102"}, {}},
        LostCase{"BoxBesideABlockIsNotFrozen",
                 {"N", "F######", "F#   D#", "F#   W#", "F#    #", "F######", "B0201", "K01010301", "C0103"},
                 {}},
        // A block that can never move again keeps its destination from ever
        // holding a box; the box then has nowhere to go either.
        LostCase{"FrozenBlockOnADestination",
                 {"N", "F#######", "F#D    #", "F#     #", "F#     #", "F#######", "K01010101", "B0302", "C0503"},
                 {{1, 1}, {2, 3}}},
        // The right block is held only by the frozen block in the corner.
        LostCase{"BlockFrozenByAFrozenBlock",
                 {"N", "F#######", "F# D   #", "F#     #", "F#  D  #", "F#######", "K01010101", "K01010201", "B0303",
                  "C0503"},
                 {{1, 2}}},
        LostCase{"FrozenBlockOffDestinationsIsHarmless",
                 {"N", "F#######", "F#     #", "F#     #", "F#  D  #", "F#######", "K01010101", "B0303", "C0503"},
                 {}},
        LostCase{"MovableBlockOnADestinationIsFine",
                 {"N", "F#######", "F#     #", "F#  D  #", "F#     #", "F#######", "K01010302", "B0202", "C0503"},
                 {}},
        // Water cuts the box off from its destination: only a block that fits
        // wholly onto the water, and can still move, opens the way.
        LostCase{"WaterTooNarrowForTheBlock",
                 {"N", "F##########", "F#     W  #", "F#     W D#", "F#     W  #", "F##########", "K02020101", "B0302",
                  "C0503"},
                 {{2, 3}}},
        LostCase{"WaterTheBlockFits",
                 {"N", "F##########", "F#     W  #", "F#     W D#", "F#     W  #", "F##########", "K01030201", "B0302",
                  "C0503"},
                 {}},
        LostCase{"WaterOnlyAFrozenBlockFits",
                 {"N", "F##########", "F#     W  #", "F#     W D#", "F#     W  #", "F##########", "K01030101", "B0302",
                  "C0503"},
                 {{2, 3}}},
        // The water is wide enough for the big block, but the door between
        // them is not: the block can never reach the water the box must cross.
        LostCase{"BlockCannotPassTheDoorToTheWater",
                 {"N", "F############", "F#   #  WW  #", "F#      WW D#", "F#   #  WW  #", "F############", "K02020202",
                  "B0502", "C0101"},
                 {{2, 5}}},
        LostCase{"BlockFitsThroughTheDoorToTheWater",
                 {"N", "F############", "F#   #  WW  #", "F#      WW D#", "F#      WW  #", "F############", "K02020202",
                  "B0502", "C0101"},
                 {}},
        // No block fills the water: the figure never gets to the box.
        LostCase{"WaterCutsTheFigureFromTheBox",
                 {"N", "F#########", "F#  W    #", "F#  W   D#", "F#  W    #", "F#########", "B0502", "C0102"},
                 {{2, 5}}},
        LostCase{
            "ABlockWillBridgeTheWater",
            {"N", "F#########", "F#  W    #", "F#  W   D#", "F#  W    #", "F#########", "K01010202", "B0502", "C0102"},
            {}},
        // The arm lies across the only way and its niche leaves it no room
        // to turn, so it is a wall for good.
        LostCase{"TurnstileThatCanNeverTurnBlocksTheWay",
                 {"N", "F##########", "F##### ####", "F#       D#", "F##########", "D00030501", "B0202", "C0102"},
                 {{2, 2}}},
        LostCase{"TurnstileWithRoomToTurn",
                 {"N", "F##########", "F####   ###", "F#       D#", "F##########", "D00030501", "B0202", "C0102"},
                 {}},
        LostCase{
            "SpareBoxesMayStayAnywhere", {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "B0202", "C0301"}, {}}),
    [](const ::testing::TestParamInfo<LostCase>& param) { return std::string(param.param.name); });

// Plays `letters` on the level and checks every position on the way: a
// position on the way to a solution must never be called lost.
void ExpectNoAlarmAlong(Board board, const std::string& letters, const std::string& what) {
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    ASSERT_TRUE(FindLostBoxes(board).empty()) << what << " at its start";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        ASSERT_TRUE(ExecuteLetter(rules, letters[i])) << what << ": letter " << i + 1 << " refused";
        const std::vector<LostBox> lost = FindLostBoxes(board);
        ASSERT_TRUE(lost.empty()) << what << ": false alarm after letter " << i + 1 << " of " << letters
                                  << " (box at row " << lost.front().row << ", col " << lost.front().col << ")";
    }
}

TEST(LostBoxesAlongSolutions, NeverAlarmOnTheGameLevels) {
    const LevelCollection levels = ReadCollection(QUENDLE_DATA_DIR "/levels.txt");
    ASSERT_GT(levels.levelCount, 0);
    int checked = 0;
    for (int level = 1; level <= levels.levelCount; ++level) {
        const Board board = test::Load(levels.file.lines, level);
        checked += board.StoredSolution.empty() ? 0 : 1;
        if (!board.StoredSolution.empty()) ExpectNoAlarmAlong(board, board.StoredSolution, board.LevelName);
    }
    EXPECT_GT(checked, 0);
}

// Microban ships without solutions: these were found by the level tool's
// solver ("solve", 3 s a level), 144 of the 153 levels that fit the board.
TEST(LostBoxesAlongSolutions, NeverAlarmOnMicroban) {
    const LevelCollection microban = ReadCollection(QUENDLE_DATA_DIR "/microban1.xsb");
    std::ifstream solutions(QUENDLE_FIXTURES_DIR "/microban1-solutions.txt");
    ASSERT_TRUE(solutions) << "no stored solutions";
    int level = 0, checked = 0;
    std::string letters;
    while (solutions >> level >> letters) {
        ExpectNoAlarmAlong(test::Load(microban.file.lines, level), letters, "Microban " + std::to_string(level));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quendle
