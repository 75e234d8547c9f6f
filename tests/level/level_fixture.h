#pragma once
// Builds level files in memory from plain lines, for loader tests.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "level/board.h"
#include "level/chiffre.h"
#include "level/level_file.h"
#include "level/level_loader.h"

namespace quendle::test {

inline LevelFile PlainFile(std::vector<std::string> lines) {
    LevelFile file;
    file.name = "test.dat";
    file.lines = std::move(lines);
    return file;
}

inline Board Load(const std::vector<std::string>& lines, int level = 1, unsigned seed = 7) {
    Board board;
    LevelRandom random(seed);
    LoadLevel(board, PlainFile(lines), level, random);
    return board;
}

// Writes plain lines as the game writes its level file: each enciphered with
// the level-file key and ended by CR LF, then the one extra empty line.
template <typename Lines>
void WriteLevelFile(const std::filesystem::path& file, const Lines& lines) {
    TChiffre cipher;
    cipher.Init("", kLevelFileKey);
    std::ofstream out(file, std::ios::binary);
    for (const auto& line : lines) out << cipher.Encipher(line) << "\r\n";
    out << "\r\n";
}

inline void WriteLevelFile(const std::filesystem::path& file, std::initializer_list<const char*> lines) {
    WriteLevelFile<std::initializer_list<const char*>>(file, lines);
}

}  // namespace quendle::test
