// The levels after the first 156 are for expert players: big, crowded and
// long. This keeps a later edit of the level source from quietly making
// them small or short again.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Holds what the tests need of one level: its name, its stored solution, its size, and counts of
// lines by kind.
struct PlainLevel {
    std::string name, solution;
    int width = 0, height = 0, boxes = 0, blocks = 0, turnstiles = 0, figures = 0;
};

// A line starting with 'N' opens a level. Each later line counts toward the open level by its
// first letter.
std::vector<PlainLevel> ReadPlainLevels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // EXPECT records the failure but goes on. The read then returns an empty list, and the
    // ASSERT_GE in the test stops it.
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<PlainLevel> levels;
    for (std::string line; std::getline(in, line);) {
        // Strips the carriage return of CRLF lines, which would otherwise add one to every field
        // width.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == 'N') {
            levels.emplace_back();
            levels.back().name = line.substr(1);
            continue;
        }
        // Lines before the first 'N' belong to no level and are dropped.
        if (levels.empty()) continue;
        PlainLevel& level = levels.back();
        switch (line[0]) {
            case 'S':
                level.solution = line.substr(1);
                break;
            case 'F':
                // The width is the longest 'F' line minus its leading letter; "F    D" gives 5.
                level.width = std::max(level.width, static_cast<int>(line.size()) - 1);
                // Each 'F' line is one row of the field.
                ++level.height;
                break;
            case 'B':
                ++level.boxes;
                break;
            case 'K':
                ++level.blocks;
                break;
            case 'D':
                ++level.turnstiles;
                break;
            case 'C':
                ++level.figures;
                break;
            default:
                break;
        }
    }
    return levels;
}

// Every letter of a stored solution takes effect (verify checks that they
// solve), so its length is its number of moves.
int Moves(const PlainLevel& level) {
    return static_cast<int>(level.solution.size());
}

TEST(DeepLevels, AreBigCrowdedLongAndMixed) {
    const auto all = ReadPlainLevels(QUENDLE_SOURCE_DIR "/data/levels.txt");
    ASSERT_GE(all.size(), 216u);
    const std::vector<PlainLevel> deep(all.begin() + 156, all.end());
    int big = 0, crowded = 0, veryLong = 0, water = 0, turnstiles = 0, figures = 0, plain = 0;
    for (const PlainLevel& level : deep) {
        EXPECT_FALSE(level.solution.empty()) << level.name << " has no stored solution";
        // Each comparison adds 1 when true, so these sums count levels.
        big += level.width > 14 && level.height > 10;
        crowded += level.boxes >= 6;
        veryLong += Moves(level) >= 250;
        water += level.blocks > 0;
        turnstiles += level.turnstiles > 0;
        figures += level.figures > 1;
        // Plain means exactly one figure, with no blocks and no turnstiles.
        plain += level.blocks == 0 && level.turnstiles == 0 && level.figures == 1;
    }
    EXPECT_GE(big, 20) << "levels larger than 14 x 10";
    EXPECT_GE(crowded, 20) << "levels with 6 boxes or more";
    EXPECT_GE(veryLong, 10) << "levels of 250 moves or more";
    EXPECT_GT(water, 0);
    EXPECT_GT(turnstiles, 0);
    EXPECT_GT(figures, 0);
    EXPECT_GT(plain, 0);

    std::vector<int> lastForty;
    for (auto it = all.end() - 40; it != all.end(); ++it) lastForty.push_back(Moves(*it));
    // This puts the 21st smallest move count at index 20, with no larger value before it.
    std::nth_element(lastForty.begin(), lastForty.begin() + 20, lastForty.end());
    const int upper = lastForty[20];
    // The largest of the first 20 is the 20th smallest. The median of 40 values is the mean of the
    // 20th and 21st; for example, 140 and 170 give 155, which passes.
    const int lower = *std::max_element(lastForty.begin(), lastForty.begin() + 20);
    EXPECT_GE((lower + upper) / 2.0, 150.0) << "median moves of the last 40 levels";
}

}  // namespace
