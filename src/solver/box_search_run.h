#pragma once
// One push search on a level of boxes only, taken a round at a time, so that
// several searches with different settings can share the time and the cores.

#include <cstdint>
#include <memory>

#include "solver/feature_queue.h"
#include "solver/search_context.h"

namespace quendle {

// How one push search goes about it; see BoxSearch.
struct BoxSearchSettings {
    int weight = 1;
    bool corrals = true;
    bool macros = false;
    bool areaMacros = false;
    SearchOrders orders{};
};

class BoxSearchRun {
public:
    // At most `maxPositions` stored; `threads` (0: the machine's cores) share
    // each round, which is the same round for any number of them.
    BoxSearchRun(const SearchContext& context, const BoxSearchSettings& settings, std::size_t maxPositions,
                 int threads);
    ~BoxSearchRun();
    BoxSearchRun(const BoxSearchRun&) = delete;
    BoxSearchRun& operator=(const BoxSearchRun&) = delete;

    enum class Progress { kGoing, kEnded };
    // Both sides expand a batch (forward only on its turn). Ended: solved,
    // proved unsolvable or out of positions, as Outcome says.
    Progress Round();
    std::uint64_t Rounds() const;
    // Positions stored once the first `rounds` rounds were done.
    std::size_t PositionsAfter(std::uint64_t rounds) const;

    SearchOutcome Outcome() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quendle
