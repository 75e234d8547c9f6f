#pragma once
// Reading the enciphered level file: every line deciphered on its own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/chiffre.h"

namespace quendle {

struct LevelFile {
    std::string name;                // how messages name the file
    std::vector<std::string> lines;  // deciphered, without line ends
    // Where each line stands in its source, 1-based, when that differs from its
    // place in `lines` (a plain source with comments); empty otherwise.
    std::vector<int> sourceLines;

    int SourceLine(std::size_t index) const {
        return index < sourceLines.size() ? sourceLines[index] : static_cast<int>(index) + 1;
    }
};

// Splits text into lines ended by CR LF or by LF alone; a last line without an
// end is a line too.
std::vector<std::string> SplitLines(std::string_view text);

// Longest line a level file may hold: far above any terrain row, name or
// stored solution, and checked before a line is deciphered or quoted.
inline constexpr std::size_t kMaxLevelLineBytes = 64u << 10;

// Throws LevelError naming the first line longer than maxBytes.
void RequireShortLines(const std::vector<std::string>& lines, std::size_t maxBytes, const std::string& fileName);

// Reads and deciphers the whole file; throws LevelError when it cannot be read.
LevelFile ReadLevelFile(const std::filesystem::path& path, const TChiffre& cipher);

// Reads a whole regular file as bytes; throws LevelError naming it when it
// cannot (a pipe or a device is refused without blocking).
std::string ReadWholeFile(const std::filesystem::path& path);

// Where each level begins: the positions of the lines whose deciphered text
// begins with "N". Built once, so a pass over every level stays linear.
struct LevelIndex {
    std::vector<std::size_t> nameLines;
    int Count() const { return static_cast<int>(nameLines.size()); }
};

LevelIndex IndexLevels(const LevelFile& file);

// The number of lines whose deciphered text begins with "N".
int CountLevels(const LevelFile& file);

}  // namespace quendle
