#include "solver/quick_search.h"

#include <vector>

#include "solver/portfolio_search.h"

namespace quendle {
namespace {

// A search by pushes made plus `weight` times the bound, from both ends, with
// macros: it finds solutions quickly, often longer than the fewest.
constexpr BoxSearchSettings Quick(int weight, SearchOrders orders) {
    return {weight, true, true, false, orders};
}

// Two searches that together solve what neither does alone. Both take
// every other batch in turn from each cell of features (boxes in place,
// areas of free floor); measured alone on one core over Sasquatch I, by the
// processor time each level took:
// - counting boxes in place as the packing order plans them, weight 12:
//   levels 17, 31, 32 and 36 within 4 s, 40 within 8 s; by weight 6 alone,
//   17, 32 and 36 took over 10 s on all cores.
// - counting boxes on destinations wherever they stand, weight 4: level 18
//   within 8 s, which no other setting tried solved within 9.5 s.
// The first also solves every level the one search by weight 6 solved
// before; the second adds level 18.
const std::vector<BoxSearchSettings>& Searches() {
    static const std::vector<BoxSearchSettings> searches{
        Quick(12, {SearchOrder::kMixed, SearchOrder::kMixed, PackedFeature::kInPlan, PackedFeature::kInPlan}),
        Quick(4, {SearchOrder::kMixed, SearchOrder::kMixed}),
    };
    return searches;
}

}  // namespace

SearchOutcome QuickSearch(const SearchContext& context, const SearchLimits& limits, int threads) {
    return PortfolioSearch(context, limits, Searches(), threads);
}

}  // namespace quendle
