#include "solver/terrain_bound.h"

#include <gtest/gtest.h>

#include <fstream>

#include "level/level_collection.h"
#include "level_fixture.h"
#include "play/move_letters.h"
#include "solver/matching.h"

namespace quendle {
namespace {

struct BoundCase {
    const char* name;
    std::vector<std::string> level;
    int bound;  // kNoMatch: lost
};

class TerrainBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(TerrainBounds, CountTheWaterAsItCanStillBeFilled) {
    const Board level = test::Load(GetParam().level);
    const SearchContext context(level);
    std::vector<std::uint8_t> key(context.codec.KeyBytes());
    context.codec.Encode(level, key.data());
    TerrainBound bound(context);
    EXPECT_EQ(bound.Bound(level, key.data()), GetParam().bound);
}

// The box on the top row and the one on the bottom row can each move only
// along their row, so each must cross the water on its own row.
const char* const kRows1To3[] = {"F##########", "F#    W  D#", "F#    W   #", "F#    W  D#", "F##########"};

std::vector<std::string> TwoRows(std::vector<std::string> pieces) {
    std::vector<std::string> level{"N"};
    level.insert(level.end(), std::begin(kRows1To3), std::end(kRows1To3));
    level.insert(level.end(), pieces.begin(), pieces.end());
    return level;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TerrainBounds,
    ::testing::Values(
        // One block fills one crossing: never both.
        BoundCase{"OneBlockForTwoCrossings", TwoRows({"B0201", "B0203", "K01010302", "C0102"}), kNoMatch},
        // Two blocks may fill both; water counts open, and a block is two
        // pushes from it.
        BoundCase{"TwoBlocksForTwoCrossings", TwoRows({"B0201", "B0203", "K01010302", "K01010402", "C0102"}), 12 + 1},
        // Both boxes keep to the top row and cross where the one block sinks
        // there: 5 pushes each, and 3 to take the block to that water.
        BoundCase{"OneBlockForOneCrossing",
                  {"N", "F##########", "F#    W DD#", "F#    W   #", "F#    W   #", "F##########", "B0201", "B0301",
                   "K01010302", "C0103"},
                  13}),
    [](const ::testing::TestParamInfo<BoundCase>& param) { return std::string(param.param.name); });

// Plays `letters` and checks every position on the way: none on the way to
// a solution may be called lost, by the bound or by the search's own checks.
void ExpectNothingLostAlong(Board board, const std::string& letters, const std::string& what) {
    const SearchContext context(board);
    TerrainBound bound(context);
    std::vector<std::uint8_t> key(context.codec.KeyBytes());
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        if (i > 0) {
            ASSERT_TRUE(ExecuteLetter(rules, letters[i - 1])) << what << ": letter " << i << " refused";
        }
        context.codec.Encode(board, key.data());
        ASSERT_LT(bound.Bound(board, key.data()), kNoMatch) << what << ": called lost after letter " << i;
        ASSERT_FALSE(context.DeadPosition(board, key.data())) << what << ": called dead after letter " << i;
    }
}

TEST(TerrainBoundsAlongSolutions, NeverCallTheGameLevelsLost) {
    const LevelCollection levels = ReadCollection(QUENDLE_DATA_DIR "/levels.txt");
    ASSERT_GT(levels.levelCount, 0);
    for (int level = 1; level <= levels.levelCount; ++level) {
        const Board board = test::Load(levels.file.lines, level);
        if (!board.StoredSolution.empty()) ExpectNothingLostAlong(board, board.StoredSolution, board.LevelName);
    }
}

TEST(TerrainBoundsAlongSolutions, NeverCallMicrobanLost) {
    const LevelCollection microban = ReadCollection(QUENDLE_DATA_DIR "/microban1.xsb");
    std::ifstream solutions(QUENDLE_FIXTURES_DIR "/microban1-solutions.txt");
    ASSERT_TRUE(solutions) << "no stored solutions";
    int level = 0;
    std::string letters;
    while (solutions >> level >> letters)
        ExpectNothingLostAlong(test::Load(microban.file.lines, level), letters, "Microban " + std::to_string(level));
}

}  // namespace
}  // namespace quendle
