#pragma once
// The two searches behind Solve.

#include "solver/search_context.h"

namespace quendle {

// Fewest letters: A* over exact positions, one letter per step, with the
// nearest-destination bound. Solved means optimal; unsolvable means proven.
SearchOutcome LetterSearch(const SearchContext& context, const SearchLimits& limits);

// Levels with one figure, push by push: positions differ only in their
// pieces and in the area the figure can reach; the figure walks between
// pushes by shortest ways. Finds a solution, not the shortest one.
SearchOutcome PushSearch(const SearchContext& context, const SearchLimits& limits);

}  // namespace quendle
