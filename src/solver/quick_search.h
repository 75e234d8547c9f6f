#pragma once
// The quick search on levels of boxes only: some solution soon, not the
// fewest pushes. Several push searches run side by side, as each order of
// search solves hard levels the others do not.

#include "solver/search_context.h"

namespace quendle {

// `threads` (0: the machine's cores) share the searches; the answer does not
// depend on their number, only the time does.
SearchOutcome QuickSearch(const SearchContext& context, const SearchLimits& limits, int threads);

}  // namespace quendle
