#pragma once
// Several push searches with different settings on one level at once: each
// order of search solves levels the others do not, and a second core helps
// one search far less than it helps a second search.

#include <vector>

#include "solver/box_search_run.h"

namespace quendle {

// Runs every search in `runs` (levels of boxes only) in rounds, each with an
// equal share of `limits.maxPositions`, and gives the first answer in the
// order of (round, run): solved or proved unsolvable. The searches share
// `threads` (0: the machine's cores): with fewer threads than searches, one
// thread takes its searches' rounds in turn. Neither the answer nor the
// positions counted depend on the number of threads, only the time does.
SearchOutcome PortfolioSearch(const SearchContext& context, const SearchLimits& limits,
                              const std::vector<BoxSearchSettings>& runs, int threads);

}  // namespace quendle
