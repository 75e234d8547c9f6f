/*
 * Checks how level collections are built from text or a file. CollectionFromText decides the kind
 * (Sokoban, plain text or packed), takes a title, counts levels and adds a message to skipped for
 * each level or range it drops. ReadCollection starts from a path and refuses missing or oversized
 * files. Kept levels are loaded through LoadFrom, which hands collection.file to LoadLevel, so the
 * tests can check that names survive. Refusals are LevelError exceptions whose text names both the
 * cause and the file.
 */
#include "level/level_collection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "level_fixture.h"

namespace quendle {
namespace {

// A level in the game's own plain format: a comment line, an N line with the name, F terrain rows,
// a B box line and a C figure line.
const char* const kPlainLevel = "; a comment\nNSmall\nF#####\nF# D #\nF#####\nB0201\nC0101\n";

// Loads the 1-based level number into a fresh board with a fixed seed, since callers only compare
// names. LoadLevel throws LevelError for a number that does not exist.
Board LoadFrom(const LevelCollection& collection, int number) {
    Board board;
    LevelRandom random(1);
    LoadLevel(board, collection.file, number, random);
    return board;
}

// The middle level is 30 cells wide, more than the 26 cells the loader accepts in a row. It goes
// to skipped, quoted by the name on its comment line, and the third level becomes number 2.
TEST(LevelCollection, SokobanTextKeepsItsLevelsAndSkipsThoseThatDoNotFit) {
    const std::string wide(30, '#');
    const LevelCollection c =
        CollectionFromText("Title: Little set\n\n; One\n#####\n#@$.#\n#####\n\n; Too wide\n" + wide + "\n#@$." +
                               std::string(25, ' ') + "#\n" + wide + "\n\n; Three\n######\n#@ $.#\n######\n",
                           "/somewhere/little.xsb");
    EXPECT_EQ(c.kind, CollectionKind::Sokoban);
    EXPECT_EQ(c.title, "Little set");
    EXPECT_EQ(c.levelCount, 2);
    ASSERT_EQ(c.skipped.size(), 1u);
    EXPECT_NE(c.skipped[0].find("\"Too wide\""), std::string::npos) << c.skipped[0];
    // Level names come from the ';' line above each level, so the second kept level is named
    // Three.
    EXPECT_EQ(LoadFrom(c, 2).LevelName, "Three");
}

// Without a Title line the title is the file name without its extension. A level without a comment
// line above it is named by its number.
TEST(LevelCollection, AFileWithOneLevelAndNoTitleIsNamedAfterTheFile) {
    const LevelCollection c = CollectionFromText("#####\n#@$.#\n#####", "one.sok");
    EXPECT_EQ(c.levelCount, 1);
    EXPECT_EQ(c.title, "one");
    EXPECT_EQ(LoadFrom(c, 1).LevelName, "Level 1");
}

// kMaxCollectionLevels + 2 copies of a small level. The two surplus levels are reported together
// in one skipped entry, and since it names levels 1000 to 1001, the limit works out to 999.
TEST(LevelCollection, KeepsNoMoreLevelsThanTheSelectorCanReach) {
    std::string text;
    for (int i = 0; i < kMaxCollectionLevels + 2; ++i) text += "#####\n#@$.#\n#####\n\n";
    const LevelCollection c = CollectionFromText(text, "many.xsb");
    EXPECT_EQ(c.levelCount, kMaxCollectionLevels);
    ASSERT_EQ(c.skipped.size(), 1u);
    EXPECT_NE(c.skipped[0].find("levels 1000 to 1001"), std::string::npos) << c.skipped[0];
}

// The N line gives the level name directly, and the text is recognised as PlainText rather than
// Sokoban.
TEST(LevelCollection, ReadsThePlainLevelText) {
    const LevelCollection c = CollectionFromText(kPlainLevel, "mine.txt");
    EXPECT_EQ(c.kind, CollectionKind::PlainText);
    EXPECT_EQ(c.levelCount, 1);
    EXPECT_EQ(LoadFrom(c, 1).LevelName, "Small");
}

// WriteLevelFile enciphers each line as the game's level file does, so ReadCollection must
// recognise the file as Packed and decipher it.
TEST(LevelCollection, ReadsThePackedLevelFile) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "packed.dat";
    test::WriteLevelFile(file, {"NSmall", "F#####", "F# D #", "F#####", "B0201", "C0101"});
    const LevelCollection c = ReadCollection(file);
    EXPECT_EQ(c.kind, CollectionKind::Packed);
    EXPECT_EQ(LoadFrom(c, 1).LevelName, "Small");
}

// name becomes the suffix of the test's name; message is a part that the error text must contain.
struct BadFileCase {
    const char* name;
    std::string text;
    const char* message;
};

class CollectionRefused : public ::testing::TestWithParam<BadFileCase> {};

// Each case must throw a LevelError whose text holds both the case's phrase and the file name that
// was passed in. Returning normally fails the test.
TEST_P(CollectionRefused, WithAClearMessage) {
    try {
        CollectionFromText(GetParam().text, "bad.xsb");
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("bad.xsb"), std::string::npos) << e.what();
    }
}

// The fixed seed gives the same 4096 bytes on every run, so the Binary case can be repeated.
std::string RandomBytes() {
    std::mt19937 random(12);
    std::string bytes(4096, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    return bytes;
}

// In NoLevelFits the only level is 40 cells wide, so nothing is kept and the message counts the
// single level that was read.
INSTANTIATE_TEST_SUITE_P(Files, CollectionRefused,
                         ::testing::Values(BadFileCase{"Empty", "", "holds no level"},
                                           BadFileCase{"OnlyComments", "; nothing here\n; at all\n", "holds no level"},
                                           BadFileCase{"Binary", RandomBytes(), "not a text file"},
                                           BadFileCase{"NoLevelFits",
                                                       "; Wide\n" + std::string(40, '#') + "\n#@$.#\n#####\n",
                                                       "none of its 1"}),
                         [](const auto& param) { return std::string(param.param.name); });

// The huge file is sparse: seeking one byte past kMaxCollectionBytes and writing one byte makes it
// kMaxCollectionBytes + 2 bytes long. The refusal must come from that size alone.
TEST(LevelCollection, MissingAndHugeFilesAreRefusedUnread) {
    const std::filesystem::path folder = ::testing::TempDir();
    EXPECT_THROW(ReadCollection(folder / "no-such-file.xsb"), LevelError);
    const std::filesystem::path huge = folder / "huge.xsb";
    {
        std::ofstream out(huge, std::ios::binary);
        out.seekp(static_cast<std::streamoff>(kMaxCollectionBytes) + 1);
        out.put('#');
    }
    try {
        ReadCollection(huge);
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
    std::filesystem::remove(huge);
}

// The data folder's Microban file holds 155 levels. Levels 154 and 155 are too wide, which leaves
// 153, renumbered from 1 and keeping their names.
TEST(LevelCollection, MicrobanKeepsEveryLevelButTheTwoWiderThanTheBoard) {
    const LevelCollection c = ReadCollection(std::filesystem::path(QUENDLE_DATA_DIR) / "microban1.xsb");
    EXPECT_EQ(c.levelCount, 153);
    ASSERT_EQ(c.skipped.size(), 2u);
    EXPECT_NE(c.skipped[0].find("Microban 154"), std::string::npos);
    EXPECT_NE(c.skipped[1].find("Microban 155"), std::string::npos);
    EXPECT_EQ(LoadFrom(c, 1).LevelName, "Microban 1");
    EXPECT_EQ(LoadFrom(c, 153).LevelName, "Microban 153");
}

}  // namespace
}  // namespace quendle
