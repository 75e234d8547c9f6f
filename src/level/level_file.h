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

// Reads and deciphers the whole file; throws LevelError when it cannot be read.
LevelFile ReadLevelFile(const std::filesystem::path& path, const TChiffre& cipher);

// Reads a whole file as bytes; throws LevelError naming it when it cannot.
std::string ReadWholeFile(const std::filesystem::path& path);

// The number of lines whose deciphered text begins with "N".
int CountLevels(const LevelFile& file);

}  // namespace quendle
