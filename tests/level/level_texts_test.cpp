/*
 * Tests three helpers that turn a Board into text. CaptionText builds a caption from the game and
 * level names in English or German. FilmAvailable tells whether a level can be replayed, from its
 * stored solution or from a film file in a folder. DumpLevel writes a loaded board back as level
 * lines that load again to the same pieces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "level/level_texts.h"
#include "level_fixture.h"

namespace quendle {
namespace {

TEST(CaptionText, NamesGameAndLevelInTheChosenLanguage) {
    Board b;
    b.LevelName = "Warm-up";
    struct Case {
        const char* game;
        int language;
        const char* caption;
    };
    // Language 1 gives the German words, while 0 and the out-of-range -1 both give English. An
    // empty game name shows as Noname or Unbenannt.
    const Case cases[] = {
        {"", 0, "Quendle V2.3  -  Game:  Noname  -  Level:  Warm-up"},
        {"", 1, "Quendle V2.3  -  Spiel:  Unbenannt  -  Stufe:  Warm-up"},
        {"", -1, "Quendle V2.3  -  Game:  Noname  -  Level:  Warm-up"},
        {"Anna", 0, "Quendle V2.3  -  Game:  Anna  -  Level:  Warm-up"},
        {"Anna", 1, "Quendle V2.3  -  Spiel:  Anna  -  Stufe:  Warm-up"},
    };
    for (const Case& c : cases) {
        b.GameName = c.game;
        EXPECT_EQ(CaptionText(b, c.language), c.caption);
    }
}

// The folder is cleared first, so a film left by an earlier run cannot make the first check pass.
// A film is looked up as films/<level number>.qnf under the folder.
TEST(FilmAvailable, NeedsAStoredSolutionOrAFilmFile) {
    const auto folder = std::filesystem::temp_directory_path() / "quendle-film-rule";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "films");
    Board b;
    b.LevelNumber = 7;
    EXPECT_FALSE(FilmAvailable(b, folder));
    b.StoredSolution = "RRU";
    EXPECT_TRUE(FilmAvailable(b, folder));
    b.StoredSolution.clear();
    std::ofstream(folder / "films" / "7.qnf") << "Anna\r\nRRU\r\n";
    EXPECT_TRUE(FilmAvailable(b, folder));
    b.LevelNumber = 17;  // 7.qnf belongs to level 7 only
    EXPECT_FALSE(FilmAvailable(b, folder));
    std::filesystem::remove_all(folder);
}

// Rows come back with their F letter, and piece lines come back in the order box, block,
// turnstile, figure, with their fields as they were read.
TEST(DumpLevel, WritesTheLevelBackAsPlainText) {
    const std::vector<std::string> source = {"NDump", "SRR", "F DWP#", "F    ", "B0100", "K01010300",
                                             "D02010201", "C0000", "C0401"};
    const Board b = test::Load(source);
    // The shorter row is filled up to the board width with cells that are no cell.
    const std::vector<std::string> expected = {"NDump",     "SRR",       "F DWP#", "F    #", "B0100",
                                               "K01010300", "D02010201", "C0000",  "C0401"};
    EXPECT_EQ(DumpLevel(b), expected);
    // Loading the dump gives the same level again.
    EXPECT_EQ(test::Load(DumpLevel(b)).ObjectGrid, b.ObjectGrid);
}

// Setting Width to 0 marks block 1 as sunk, so only block 2's line is written, and false leaves
// out the S line.
TEST(DumpLevel, LeavesOutSunkBlocksAndOptionallyTheSolution) {
    Board b = test::Load({"NS", "SR", "FWW", "K01010000", "K01010100"});
    b.Blocks[1].Width = 0;
    const std::vector<std::string> expected = {"NS", "FWW", "K01010100"};
    EXPECT_EQ(DumpLevel(b, false), expected);
}

}  // namespace
}  // namespace quendle
