#pragma once
// What the box-search tests share: a level's box cells, time and position
// limits, and the levels of Microban I as the game imports them.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/xsb_format.h"
#include "level_fixture.h"
#include "solver/search_context.h"

namespace quendle::test {

inline std::vector<int> BoxCells(const Board& board) {
    std::vector<int> cells;
    for (int n = 1; n <= board.BoxCount; ++n) cells.push_back(CellIndex(board.Boxes[n].Row, board.Boxes[n].Col));
    return cells;
}

inline SearchLimits Limits(double seconds, std::size_t positions = 2'000'000) {
    return {SolverClock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000)), positions, nullptr};
}

inline std::filesystem::path SharedLevels() {
    const char* dir = std::getenv("QUENDLE_SHARED_LEVELS");
    return dir != nullptr ? dir : QUENDLE_SHARED_LEVELS;
}

struct NamedBoard {
    std::string title;
    Board board;
};

// Microban I's levels that fit the board, in order (empty when the file is
// not there): levels wider than the board are skipped, as the import does.
inline std::vector<NamedBoard> MicrobanLevels() {
    std::ifstream in(SharedLevels() / "microban1.xsb");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    std::vector<NamedBoard> levels;
    for (const XsbLevel& xsb : ParseXsb(text.str())) {
        std::vector<std::string> plain;
        try {
            plain = XsbToPlain(xsb);
        } catch (const std::exception&) {
            continue;
        }
        levels.push_back({xsb.title, Load(plain)});
    }
    return levels;
}

}  // namespace quendle::test
