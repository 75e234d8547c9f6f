#include "solver/portfolio_search.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <thread>

namespace quendle {
namespace {

// A round of a run as one number, in the order the answer is chosen by.
using Turn = std::uint64_t;
constexpr Turn kNoTurn = std::numeric_limits<Turn>::max();

void LowerTo(std::atomic<Turn>& best, Turn turn) {
    Turn seen = best.load();
    while (turn < seen && !best.compare_exchange_weak(seen, turn)) {
    }
}

bool Final(SolveStatus status) {
    return status == SolveStatus::kSolved || status == SolveStatus::kUnsolvable;
}

}  // namespace

SearchOutcome PortfolioSearch(const SearchContext& context, const SearchLimits& limits,
                              const std::vector<BoxSearchSettings>& runs, int threads) {
    const std::size_t count = runs.size();
    if (count == 0) return {};
    const std::size_t cores =
        threads > 0 ? static_cast<std::size_t>(threads) : std::max(1u, std::thread::hardware_concurrency());
    // Run i goes to group i % groups; each group is one thread taking its
    // runs' rounds in turn, with the threads left over helping its runs.
    const std::size_t groups = std::min(cores, count);
    std::vector<std::unique_ptr<BoxSearchRun>> searches;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t group = i % groups;
        const auto workers = static_cast<int>(cores / groups + (group < cores % groups ? 1 : 0));
        searches.push_back(std::make_unique<BoxSearchRun>(context, runs[i], limits.maxPositions / count, workers));
    }
    auto turnOf = [&](std::uint64_t round, std::size_t run) { return round * count + run; };

    std::atomic<Turn> best{kNoTurn};  // the earliest final answer so far
    std::atomic<bool> stopped{false};
    std::atomic<SolveStatus> why{SolveStatus::kSolved};
    auto play = [&](std::size_t group) {
        std::vector<bool> going(count, false);
        for (std::size_t i = group; i < count; i += groups) going[i] = true;
        for (std::uint64_t round = 0;; ++round) {
            bool any = false;
            for (std::size_t i = group; i < count; i += groups) {
                if (!going[i]) continue;
                // Nothing this run finds from here on could come first.
                if (turnOf(round, i) > best.load() || stopped.load()) {
                    going[i] = false;
                    continue;
                }
                if (const SolveStatus expired = limits.Expired(); expired != SolveStatus::kSolved) {
                    why.store(expired);
                    stopped.store(true);
                    return;
                }
                any = true;
                if (searches[i]->Round() == BoxSearchRun::Progress::kEnded) {
                    going[i] = false;
                    if (Final(searches[i]->Outcome().status)) LowerTo(best, turnOf(round, i));
                }
            }
            if (!any) return;
        }
    };
    // What a group throws (memory running out, say) stops the others and is
    // thrown on to the caller, as a search on one thread would.
    std::vector<std::exception_ptr> failed(groups);
    auto playSafely = [&](std::size_t group) {
        try {
            play(group);
        } catch (...) {
            failed[group] = std::current_exception();
            stopped.store(true);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t group = 1; group < groups; ++group) helpers.emplace_back(playSafely, group);
    playSafely(0);
    for (auto& helper : helpers) helper.join();
    for (const auto& failure : failed)
        if (failure) std::rethrow_exception(failure);

    const Turn first = best.load();
    if (first == kNoTurn) {
        // No answer: out of time, cancelled, or every run out of positions.
        SearchOutcome outcome;
        outcome.status = stopped.load() ? why.load() : SolveStatus::kOutOfMemory;
        for (const auto& search : searches) outcome.positions += search->PositionsAfter(search->Rounds());
        return outcome;
    }
    // Counted as if the runs had taken their rounds in turn on one thread,
    // up to the answer's, whatever the threads did beyond it.
    const std::size_t winner = first % count;
    const std::uint64_t rounds = first / count;
    SearchOutcome outcome = searches[winner]->Outcome();
    outcome.positions = 0;
    for (std::size_t i = 0; i < count; ++i)
        outcome.positions += searches[i]->PositionsAfter(rounds + (i <= winner ? 1 : 0));
    return outcome;
}

}  // namespace quendle
