#pragma once
// The hint: the solver searches from the position on the board, and the
// player is shown the next push with the walk that leads to it (or the next
// figure to take), without anything being moved.

#include <string>
#include <string_view>
#include <vector>

#include "level/board.h"
#include "play/cell.h"
#include "solver/solver.h"

namespace quendle {

struct Hint {
    enum class Kind {
        kNextMoves,  // `letters` lead to the next push, along `path`
        kSolved,     // nothing left to do
        kLost,       // the position can no longer be solved
        kNotFound,   // the search gave up (time or memory)
        kCancelled,  // the player moved on before it finished
    };
    Kind kind = Kind::kNotFound;
    // The letters up to and including the next push (or a figure change).
    std::string letters;
    // The figure's cells after each of `letters`, from its cell before them.
    std::vector<Cell> path;
    // The figure that makes the moves, and whether the last letter pushes.
    int figure = 0;
    bool endsWithPush = false;
    // The solver's whole solution from the position, when one was found.
    std::string solution;
};

// The first part of `solution` from `position`: its letters up to the first
// push or figure change. Letters the rules refuse end it early.
Hint HintFromSolution(const Board& position, std::string_view solution);

// Searches from `position` (its pieces and current figure as they stand).
Hint FindHint(const Board& position, const SolveOptions& options);

}  // namespace quendle
