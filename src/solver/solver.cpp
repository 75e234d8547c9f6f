#include "solver/solver.h"

#include <cstdio>

#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/searches.h"
#include "solver/stacked_pieces.h"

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

SolveResult Search(const Board& level, const SolveOptions& options) {
    const SolverClock::time_point started = SolverClock::now();
    const auto deadline =
        started + std::chrono::duration_cast<SolverClock::duration>(std::chrono::duration<double>(options.seconds));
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

// True when the letters solve the level under the game's own move rules.
bool Replays(const Board& level, const std::string& letters) {
    Board board = level;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    ExecuteLetters(rules, letters);
    return IsSolved(board);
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
    // Every answer is played once more by the move rules themselves, so that
    // no solution is ever given that the game would not accept.
    if (result.status == SolveStatus::kSolved && !Replays(level, result.letters)) {
        result.status = SolveStatus::kOutOfTime;
        result.letters.clear();
        result.optimal = false;
        result.message = "the solution found does not solve the level when played; none is given";
    }
    return result;
}

}  // namespace quendle
