#include "solver/solver.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "play/level_completion.h"
#include "solver/box_level.h"
#include "solver/quick_search.h"
#include "solver/searches.h"
#include "solver/solution_stats.h"
#include "solver/stacked_pieces.h"

namespace quendle {
namespace {

// The first look for fewest moves on levels of boxes only takes this part of
// the time (the full share is a tenth).
constexpr int kFirstLookShare = 50;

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

SolveResult Search(const Board& level, const SolveOptions& options) {
    const SolverClock::time_point started = SolverClock::now();
    const auto deadline =
        started + std::chrono::duration_cast<SolverClock::duration>(std::chrono::duration<double>(options.seconds));
    SolveResult result;
    auto done = [&](SolveResult r) {
        r.seconds = SecondsSince(started);
        return r;
    };
    // Only an answer that plays to a solved level with the game's own rules
    // is given; anything else is a fault of the solver, said as such.
    auto checked = [&](SolveResult r) {
        if (!PlaySolution(level, r.letters).solves) {
            r.status = SolveStatus::kOutOfTime;
            r.message = "the solver's answer does not solve the level when played, so none is given";
            r.letters.clear();
            r.optimal = r.pushOptimal = false;
        }
        return done(r);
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

    // Fewest moves first, for a share of the time; the push searches the rest.
    // On levels of boxes only, the search for fewest moves first takes a
    // short look, which answers small levels; a level it cannot finish in
    // that look gets its full share only once the push search has an answer,
    // so no time the push search needs goes to a search that may never end.
    const bool boxesOnly = BoxLevel::Fits(level);
    const auto letterShare = boxesOnly ? (deadline - started) / 10 : (deadline - started) / 3;
    const auto firstLook = boxesOnly ? (deadline - started) / kFirstLookShare : letterShare;
    SearchOutcome outcome = LetterSearch(context, {started + firstLook, options.maxPositions, options.cancel});
    const bool lookAgain = boxesOnly && outcome.status == SolveStatus::kOutOfTime;
    result.positions = outcome.positions;
    if (outcome.status == SolveStatus::kSolved) {
        result.status = SolveStatus::kSolved;
        result.letters = outcome.letters;
        result.optimal = true;
        return checked(result);
    }
    if (outcome.status == SolveStatus::kUnsolvable) {
        result.status = SolveStatus::kUnsolvable;
        result.message = "the level cannot be solved: every reachable position was searched";
        return done(result);
    }
    if (outcome.status == SolveStatus::kCancelled) {
        result.status = outcome.status;
        result.message = LimitMessage(outcome.status, options);
        return done(result);
    }
    const SearchLimits rest{deadline, options.maxPositions, options.cancel};
    const SolverClock::time_point pushStart = SolverClock::now();
    outcome = boxesOnly ? QuickSearch(context, rest, options.threads) : PushSearch(context, rest);
    result.positions += outcome.positions;
    const SolverClock::duration pushTime = SolverClock::now() - pushStart;
    if (outcome.status == SolveStatus::kSolved) {
        result.status = SolveStatus::kSolved;
        result.letters = outcome.letters;
        result.pushOptimal = outcome.pushOptimal;
        if (lookAgain) {
            const SearchLimits share{std::min(deadline, SolverClock::now() + letterShare), options.maxPositions,
                                     options.cancel};
            const SearchOutcome fewest = LetterSearch(context, share);
            result.positions += fewest.positions;
            if (fewest.status == SolveStatus::kSolved) {
                result.letters = fewest.letters;
                result.optimal = true;
                result.pushOptimal = false;
                return checked(result);
            }
        }
        if (boxesOnly && options.improve && !result.pushOptimal) {
            // The fewest pushes, in a few times what the first answer took.
            const auto spent = std::max<SolverClock::duration>(pushTime, std::chrono::milliseconds(300));
            const SearchLimits improve{std::min(deadline, SolverClock::now() + 3 * spent), options.maxPositions,
                                       options.cancel};
            const SearchOutcome better = BoxSearch(context, improve, 1, true, false, options.threads);
            result.positions += better.positions;
            if (better.status == SolveStatus::kSolved && PlaySolution(level, better.letters).solves) {
                result.letters = better.letters;
                result.pushOptimal = true;
            }
        }
        return checked(result);
    }
    if (outcome.status == SolveStatus::kUnsolvable) {
        result.status = SolveStatus::kUnsolvable;
        result.message = "the level cannot be solved: every reachable position was searched";
        return done(result);
    }
    result.status = outcome.status;
    result.message = LimitMessage(outcome.status, options);
    return done(result);
}

}  // namespace

SolveResult Solve(const Board& level, const SolveOptions& options) {
    std::optional<Board> plain;
    if (HasStackedPieces(level)) {
        plain = WithoutHiddenBoxes(level);
        if (!plain) {
            SolveResult result;
            // Not searched, so nothing is claimed about it either way.
            result.status = SolveStatus::kOutOfTime;
            result.message =
                "a figure, block or turnstile shares a cell with another piece; such a level is not searched";
            return result;
        }
    }
    SolveResult result = Search(plain ? *plain : level, options);
    // An answer for the level without its hidden boxes is played once more on
    // the level as given, so that no solution is ever given that the game
    // would not accept.
    if (plain && result.status == SolveStatus::kSolved && !PlaySolution(level, result.letters).solves) {
        result.status = SolveStatus::kOutOfTime;
        result.letters.clear();
        result.optimal = result.pushOptimal = false;
        result.message = "the solution found does not solve the level when played; none is given";
    }
    return result;
}

}  // namespace quendle
