// Saved progress counts levels by number, so the first levels of the game
// keep their terrain and pieces for good: names and stored solutions may
// change, nothing else. The fixture is a copy of those lines.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPinnedLevels = 156;

// Each level's terrain and piece lines, in file order; the N line is kept
// without its name, S lines, comments and empty lines are left out.
std::vector<std::vector<std::string>> TerrainAndPieces(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<std::vector<std::string>> levels;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == 'S') continue;
        if (line[0] == 'N') {
            levels.emplace_back();
            continue;
        }
        if (!levels.empty()) levels.back().push_back(line);
    }
    return levels;
}

TEST(FirstLevels, KeepTheirTerrainAndPieces) {
    const auto pinned = TerrainAndPieces(QUENDLE_SOURCE_DIR "/tests/level/fixtures/first_levels_pieces.txt");
    const auto shipped = TerrainAndPieces(QUENDLE_SOURCE_DIR "/data/levels.txt");
    ASSERT_EQ(pinned.size(), static_cast<std::size_t>(kPinnedLevels));
    ASSERT_GE(shipped.size(), pinned.size());
    for (std::size_t i = 0; i < pinned.size(); ++i)
        EXPECT_EQ(shipped[i], pinned[i]) << "level " << i + 1 << " changed its terrain or pieces";
}

}  // namespace
