#pragma once
// Builds level files in memory from plain lines, for loader tests.

#include <initializer_list>
#include <string>
#include <vector>

#include "level/board.h"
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

}  // namespace quendle::test
