// report: the quality of a level set. Per level its size, pieces, stored
// solution and the solver's effort on it; per tenth of the set the medians;
// and a check that the difficulty curve never drops sharply. Nothing in it
// depends on the clock unless --seconds runs out, so a committed report
// changes only when the levels do.

#include <cstdio>
#include <iostream>
#include <sstream>

#include "command_support.h"
#include "commands.h"
#include "level/level_loader.h"
#include "level_curve.h"
#include "solve_args.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle::tool {
namespace {

struct ReportArgs {
    std::string file;
    SolveOptions options;
};

// Report's defaults are 5 seconds and 2,000,000 positions per level, and any of these may be
// overridden; --threads is accepted as well. Exactly one positional argument is allowed. A second
// file is rejected, and so is a trailing "--seconds" with no value, which ParseSolveArgs leaves
// among the positionals.
ReportArgs ParseReportArgs(const Args& args) {
    SolveOptions defaults;
    defaults.seconds = 5;
    defaults.maxPositions = 2'000'000;
    const SolveArgs solve = ParseSolveArgs(args, defaults);
    ReportArgs parsed;
    parsed.options = solve.options;
    for (const std::string& arg : solve.positional) {
        if (parsed.file.empty() && !arg.starts_with("--"))
            parsed.file = arg;
        else
            throw UsageError{"report takes FILE [--seconds S] [--max-positions N], not '" + arg + "'"};
    }
    if (parsed.file.empty()) throw UsageError{"report takes FILE"};
    return parsed;
}

// "yes" when the solver proves no solution has fewer moves than the stored
// one, "no" when it found a shorter one, "not proven" otherwise.
std::string Optimal(const Board& board, const SolutionStats& stored, const SolveResult& result) {
    // Compares the moves of the replayed solver letters, not any count the solver reports.
    // Example: with a stored 40 moves, a solver solution of 36 gives "no". A solution of 40 gives
    // "yes" when result.optimal is set and "not proven" otherwise. An unsolved level or a failing
    // stored solution always gives "not proven".
    if (result.status != SolveStatus::kSolved || !stored.solves) return "not proven";
    const int best = PlaySolution(board, result.letters).moves;
    if (best < stored.moves) return "no";
    return result.optimal ? "yes" : "not proven";
}

}  // namespace

// Every level is loaded with seed 1, solved with the parsed limits, and its stored solution is
// replayed. Each table line is flushed as soon as it is written, so progress shows on long runs.
// The per-level figures feed MediansPerTenth and then CheckCurve. The exit status is 1 for a sharp
// drop or a failing stored solution; levels the solver cannot solve do not change it.
int Report(const Args& args) {
    const ReportArgs parsed = ParseReportArgs(args);
    const LevelFile file = ReadAnyLevelFile(parsed.file);
    const int count = CountLevels(file);
    std::cout << "level  size   box blk trn fig | stored: moves push | solver: moves  optimal      positions | name\n";
    std::vector<LevelFigures> figures;
    int unsolved = 0, failing = 0, optimal = 0;
    for (int level = 1; level <= count; ++level) {
        Board board;
        LevelRandom random(1);
        LoadLevel(board, file, level, random);
        const SolveResult result = Solve(board, parsed.options);
        // Replayed even when StoredSolution is empty. Its numbers are used only when stored.solves
        // is true.
        const SolutionStats stored = PlaySolution(board, board.StoredSolution);
        // "-" means no stored solution, "fails" means one that does not solve, and "none" means
        // the solver found nothing.
        std::string storedMoves = "-", storedPushes = "-", solverMoves = "none";
        if (!board.StoredSolution.empty()) {
            storedMoves = stored.solves ? std::to_string(stored.moves) : "fails";
            storedPushes = std::to_string(stored.pushes);
            if (!stored.solves) ++failing;
        }
        if (result.status == SolveStatus::kSolved)
            solverMoves = std::to_string(PlaySolution(board, result.letters).moves);
        else
            ++unsolved;
        const std::string proof = Optimal(board, stored, result);
        if (proof == "yes") ++optimal;
        // The fixed-width fields fit the buffer. The level name is written separately, so a long
        // name is never cut.
        char line[200];
        std::snprintf(line, sizeof line, "%5d  %2dx%-2d  %3d %3d %3d %3d | %12s %4s | %13s  %-10s  %9llu | ", level,
                      board.BoardWidth, board.BoardHeight, board.BoxCount, board.BlockCount, board.TurnstileCount,
                      board.CursorCount, storedMoves.c_str(), storedPushes.c_str(), solverMoves.c_str(), proof.c_str(),
                      static_cast<unsigned long long>(result.positions));
        std::cout << line << board.LevelName << '\n' << std::flush;
        // A stored solution that does not solve adds 0 moves and 0 pushes to the medians.
        figures.push_back({stored.solves ? stored.moves : 0, stored.solves ? stored.pushes : 0, board.BoxCount,
                           board.BoardWidth * board.BoardHeight, result.positions});
    }
    std::cout << "\nmedians per tenth of the set\n"
                 "levels      moves  pushes  boxes  cells  positions\n";
    const std::vector<TenthMedians> tenths = MediansPerTenth(figures);
    for (const TenthMedians& t : tenths) {
        char line[160];
        std::snprintf(line, sizeof line, "%3d-%-3d  %8.1f %7.1f %6.1f %6.1f %10.0f\n", t.firstLevel, t.lastLevel,
                      t.moves, t.pushes, t.boxes, t.cells, t.positions);
        std::cout << line;
    }
    const CurveCheck curve = CheckCurve(tenths);
    std::cout << "\ncurve: " << (curve.smooth ? "never drops sharply" : "drops sharply: " + curve.message) << '\n'
              << count - unsolved << " of " << count << " levels solved by the solver; " << optimal
              << " stored solutions proven move-optimal, " << count - optimal << " not proven or not optimal\n";
    if (failing > 0) std::cout << failing << " stored solutions do not solve their level\n";
    return curve.smooth && failing == 0 ? 0 : 1;
}

}  // namespace quendle::tool
