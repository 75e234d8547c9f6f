#pragma once
// How a solution plays: its moves, its pushes, and whether it solves.

#include <string_view>

#include "level/board.h"

namespace quendle {

struct SolutionStats {
    int moves = 0;   // letters that took effect, "C" included
    int pushes = 0;  // moves that moved a box or a block or turned a turnstile
    bool solves = false;
};

SolutionStats PlaySolution(const Board& level, std::string_view letters);

}  // namespace quendle
