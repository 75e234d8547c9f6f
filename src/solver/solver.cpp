#include "solver/solver.h"

#include <cstdio>

#include "play/level_completion.h"
#include "solver/searches.h"

namespace quendle {
namespace {

double SecondsSince(SolverClock::time_point start) {
    return std::chrono::duration<double>(SolverClock::now() - start).count();
}

std::string LimitMessage(SolveStatus status, const SolveOptions& options) {
    if (status == SolveStatus::kCancelled) return "the search was cancelled";
    if (status == SolveStatus::kOutOfMemory)
        return "gave up: the search reached its limit of " + std::to_string(options.maxPositions) +
               " positions without a solution";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.seconds);
    return std::string("no solution found within ") + seconds + " seconds";
}

}  // namespace

SolveResult Solve(const Board& level, const SolveOptions& options) {
    const SolverClock::time_point started = SolverClock::now();
    const auto deadline = started + std::chrono::duration_cast<SolverClock::duration>(
                                        std::chrono::duration<double>(options.seconds));
    SolveResult result;
    auto done = [&](SolveResult r) {
        r.seconds = SecondsSince(started);
        return r;
    };

    if (level.CursorCount < 1 || level.CurrentCursor < 1) {
        result.status = SolveStatus::kUnsolvable;
        result.message = "the level has no figure";
        return done(result);
    }
    const SearchContext context(level);
    if (level.BoxCount < static_cast<int>(context.level.destinations.size())) {
        result.status = SolveStatus::kUnsolvable;
        result.message = "the level has fewer boxes than destinations";
        return done(result);
    }

    // Fewest moves first; with one figure it gets a third of the time, and the
    // push search the rest.
    const bool pushSearchPossible = level.CursorCount == 1;
    SearchLimits limits{pushSearchPossible ? started + (deadline - started) / 3 : deadline, options.maxPositions,
                        options.cancel};
    SearchOutcome outcome = LetterSearch(context, limits);
    result.positions = outcome.positions;
    if (outcome.status == SolveStatus::kSolved) {
        result.status = SolveStatus::kSolved;
        result.letters = outcome.letters;
        result.optimal = true;
        return done(result);
    }
    if (outcome.status == SolveStatus::kUnsolvable) {
        result.status = SolveStatus::kUnsolvable;
        result.message = "the level cannot be solved: every reachable position was searched";
        return done(result);
    }
    if (pushSearchPossible) {
        outcome = PushSearch(context, {deadline, options.maxPositions, options.cancel});
        result.positions += outcome.positions;
        if (outcome.status == SolveStatus::kSolved) {
            result.status = SolveStatus::kSolved;
            result.letters = outcome.letters;
            return done(result);
        }
        if (outcome.status == SolveStatus::kUnsolvable) {
            result.status = SolveStatus::kUnsolvable;
            result.message = "the level cannot be solved: every reachable position was searched";
            return done(result);
        }
    }
    result.status = outcome.status;
    result.message = LimitMessage(outcome.status, options);
    return done(result);
}

}  // namespace quendle
