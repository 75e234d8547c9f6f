// Every picture the game loads is in the game folder, in the size and
// storage its picture list asks for, and documented.

#include <QDirIterator>
#include <QImage>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "expected_pictures.h"
#include "png_header.h"

namespace quendle::test {
namespace {

// The build's pictures folder; every file name in both picture lists is relative to it.
const std::string kFolder = QUENDLE_PICTURES_DIR;

class PictureFile : public ::testing::TestWithParam<ExpectedPicture> {};

// Checks each picture twice: the raw PNG header gives the stored size, bit depth and colour type
// (2 for Rgb24, 3 for Palette8, 6 for Rgba32), which a loaded QImage would hide. Then QImage must
// load the file, as an indexed picture of at most 256 colours exactly when the list says Palette8.
TEST_P(PictureFile, HasItsSizeAndStorage) {
    const ExpectedPicture& e = GetParam();
    const auto header = ReadPngHeader(kFolder + "/" + e.file);
    ASSERT_TRUE(header) << e.file << " is missing or not a PNG file";
    EXPECT_EQ(header->width, e.width) << e.file;
    EXPECT_EQ(header->height, e.height) << e.file;
    EXPECT_EQ(header->bitDepth, 8) << e.file;
    const int colourType = e.storage == Storage::Rgb24 ? 2 : e.storage == Storage::Palette8 ? 3 : 6;
    EXPECT_EQ(header->colourType, colourType) << e.file;

    const QImage image(QString::fromStdString(kFolder + "/" + e.file));
    ASSERT_FALSE(image.isNull()) << e.file << " does not load";
    if (e.storage == Storage::Palette8) {
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << e.file;
        EXPECT_LE(image.colorCount(), 256) << e.file;
    } else {
        EXPECT_NE(image.format(), QImage::Format_Indexed8) << e.file;
    }
}

// Test names take only letters, digits and underscores, so "buttons/new-1.png" becomes
// "buttons_new_1_png".
std::string NameOf(const ::testing::TestParamInfo<ExpectedPicture>& info) {
    std::string name;
    for (const char c : info.param.file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The plain and the double-size lists run through the same checks, each under its own prefix.
INSTANTIATE_TEST_SUITE_P(GamePictures, PictureFile, ::testing::ValuesIn(ExpectedPictures()), NameOf);
INSTANTIATE_TEST_SUITE_P(SharpPictures, PictureFile, ::testing::ValuesIn(SharpPictures()), NameOf);

std::set<std::string> FilesInFolder() {
    std::set<std::string> files;
    QDirIterator it(QString::fromStdString(kFolder), QDir::Files, QDirIterator::Subdirectories);
    // Length of the folder path plus its slash, cut from each found path:
    // "<folder>/main/background.png" gives "main/background.png".
    const qsizetype prefix = static_cast<qsizetype>(kFolder.size()) + 1;
    while (it.hasNext()) files.insert(it.next().mid(prefix).toStdString());
    return files;
}

// A file in the folder that neither list names fails, so leftover or misnamed pictures are caught.
TEST(PictureFolder, HoldsNoPictureTheGameDoesNotExpect) {
    std::set<std::string> expected;
    for (const auto& e : ExpectedPictures()) expected.insert(e.file);
    for (const auto& e : SharpPictures()) expected.insert(e.file);
    for (const auto& file : FilesInFolder()) EXPECT_TRUE(expected.count(file)) << "unexpected " << file;
}

// A plain text search: each file found must appear as "pictures/<relative path>" somewhere in
// data/pictures.md, wherever it stands.
TEST(PictureFolder, EveryPictureIsDescribedInThePictureList) {
    std::ifstream in(std::string(QUENDLE_SOURCE_DIR) + "/data/pictures.md");
    ASSERT_TRUE(in) << "data/pictures.md is missing";
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& file : FilesInFolder()) {
        EXPECT_NE(text.str().find("pictures/" + file), std::string::npos) << file << " is not in data/pictures.md";
    }
}

}  // namespace
}  // namespace quendle::test
