// solve: the solver on a level of a file.

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "command_support.h"
#include "commands.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "solve_args.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle::tool {
namespace {

// Fixed-point text with `digits` decimals; for example, Fixed(1.23456, 2) gives "1.23".
std::string Fixed(double value, int digits) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << value;
    return out.str();
}

// Seed 1, as in the other commands, so the level loads the same way each time.
Board LoadOne(const LevelFile& file, int level) {
    Board board;
    LevelRandom random(1);
    LoadLevel(board, file, level, random);
    return board;
}

}  // namespace

// Unlike report, this uses the solver's own SolveOptions defaults unless options are given. When
// no solution is found, the reason and the search effort go to standard error and the exit status
// is 1, with nothing on standard output. A found solution is replayed independently, and if that
// replay does not solve the level, a LevelError reaches main.
int SolveLevel(const Args& args) {
    const SolveArgs parsed = ParseSolveArgs(args);
    if (parsed.positional.size() != 2) throw UsageError{"solve takes FILE and LEVEL"};
    const int level = ParseInt(parsed.positional[1], "LEVEL");
    const Board board = LoadOne(ReadAnyLevelFile(parsed.positional[0]), level);
    const SolveResult result = Solve(board, parsed.options);
    if (result.status != SolveStatus::kSolved) {
        std::cerr << "quendle-levels solve: level " << level << " \"" << board.LevelName << "\": " << result.message
                  << " (" << result.positions << " positions searched in " << Fixed(result.seconds, 2) << " s)\n";
        return 1;
    }
    const SolutionStats stats = PlaySolution(board, result.letters);
    if (!stats.solves) throw LevelError("the solution found does not replay to a solved level: " + result.letters);
    std::cout << result.letters << '\n'
              << "= moves " << stats.moves << '\n'
              << "= pushes " << stats.pushes << '\n'
              << "= optimal " << (result.optimal ? "yes" : "no") << '\n'
              << "= push-optimal " << (result.pushOptimal ? "yes" : "no") << '\n'
              << "= proven "
              << (result.optimal       ? "move-optimal"
                  : result.pushOptimal ? "push-optimal"
                                       : "neither")
              << '\n'
              << "= positions " << result.positions << '\n'
              << "= seconds " << Fixed(result.seconds, 3) << '\n';
    return 0;
}

}  // namespace quendle::tool
