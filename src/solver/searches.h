#pragma once
// The two searches behind Solve.

#include "solver/feature_queue.h"
#include "solver/search_context.h"

namespace quendle {

// Fewest letters: A* over exact positions, one letter per step, with the
// nearest-destination bound. Solved means optimal; unsolvable means proven.
SearchOutcome LetterSearch(const SearchContext& context, const SearchLimits& limits);

// Push by push: positions differ only in their pieces and in the areas the
// figures can reach; a figure walks to each push by a shortest way. Finds a
// solution, not the shortest one. With several figures, when the pushes run
// out the move search goes on for the time left, so unsolvable is a proof.
SearchOutcome PushSearch(const SearchContext& context, const SearchLimits& limits);

// Levels of boxes only (BoxLevel::Fits), push by push on flat arrays: best
// first on pushes made plus `weight` times the matching bound. Weight 1 finds
// the fewest pushes (pushOptimal is then set); a higher weight finds some
// solution much sooner, searching from both ends. `corrals` off tries every
// push even where a closed-off area says which pushes must come first.
// `macros` (with a weight above 1 only) pushes a box on through a tunnel,
// and from a goal room's entrance to its place in the room, as one move.
// `threads` (0: the machine's cores) share the work; the answer and the
// positions stored do not depend on how many there are. `areaMacros` (with
// `macros`) also fills a goal area with several entrances in its packing
// order; off by default, as it solved no more levels when measured.
// `orders` (with a weight above 1 only) says how each side picks the
// positions it expands; pushes plus weighted bound unless told otherwise.
SearchOutcome BoxSearch(const SearchContext& context, const SearchLimits& limits, int weight, bool corrals = true,
                        bool macros = false, int threads = 1, bool areaMacros = false, SearchOrders orders = {});

// Plays pushes (cell of the figure * 4 + direction) from the start, walking
// the figure by shortest ways between them, and returns the letters.
std::string PushLetters(const SearchContext& context, const std::vector<std::uint32_t>& pushes);

}  // namespace quendle
