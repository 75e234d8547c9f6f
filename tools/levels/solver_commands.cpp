// solve and report: the solver on the levels of a file.

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "command_support.h"
#include "commands.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle::tool {
namespace {

struct SolveArgs {
    std::vector<std::string> positional;
    SolveOptions options;
};

SolveArgs ParseSolveArgs(const Args& args) {
    SolveArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seconds" && i + 1 < args.size()) {
            std::istringstream in(args[++i]);
            double seconds = 0;
            if (!(in >> seconds) || !in.eof() || seconds <= 0 || seconds > 86400)
                throw UsageError{"--seconds must be a number of seconds above 0, not '" + args[i] + "'"};
            parsed.options.seconds = seconds;
        } else if (args[i] == "--max-positions" && i + 1 < args.size()) {
            const int positions = ParseInt(args[++i], "--max-positions");
            if (positions < 1) throw UsageError{"--max-positions must be at least 1"};
            parsed.options.maxPositions = static_cast<std::size_t>(positions);
        } else {
            parsed.positional.push_back(args[i]);
        }
    }
    return parsed;
}

std::string Fixed(double value, int digits) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << value;
    return out.str();
}

Board LoadOne(const LevelFile& file, int level) {
    Board board;
    LevelRandom random(1);
    LoadLevel(board, file, level, random);
    return board;
}

}  // namespace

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

int Report(const Args& args) {
    SolveArgs parsed = ParseSolveArgs(args);
    if (parsed.positional.size() != 1) throw UsageError{"report takes FILE"};
    if (std::find(args.begin(), args.end(), std::string("--seconds")) == args.end()) parsed.options.seconds = 5;
    const LevelFile file = ReadAnyLevelFile(parsed.positional[0]);
    const int count = CountLevels(file);
    std::cout << "level  size   box blk trn fig | stored: moves push  | solver: moves  optimal  positions  seconds"
                 " | name\n";
    int unsolved = 0;
    for (int level = 1; level <= count; ++level) {
        const Board board = LoadOne(file, level);
        const SolveResult result = Solve(board, parsed.options);
        std::string storedMoves = "-", storedPushes = "-", solverMoves = "-", optimal = "?";
        if (!board.StoredSolution.empty()) {
            const SolutionStats stored = PlaySolution(board, board.StoredSolution);
            storedMoves = stored.solves ? std::to_string(stored.moves) : "fails";
            storedPushes = std::to_string(stored.pushes);
            if (result.status == SolveStatus::kSolved && result.optimal && stored.solves) {
                const int best = PlaySolution(board, result.letters).moves;
                optimal = stored.moves == best ? "yes" : "no";
            }
        }
        if (result.status == SolveStatus::kSolved) {
            solverMoves = std::to_string(PlaySolution(board, result.letters).moves);
            if (!result.optimal && optimal == "?") optimal = "unknown";
        } else {
            solverMoves = "none";
            ++unsolved;
        }
        char line[200];
        std::snprintf(line, sizeof line, "%5d  %2dx%-2d  %3d %3d %3d %3d | %12s %4s  | %13s  %7s  %9llu  %7s | ", level,
                      board.BoardWidth, board.BoardHeight, board.BoxCount, board.BlockCount, board.TurnstileCount,
                      board.CursorCount, storedMoves.c_str(), storedPushes.c_str(), solverMoves.c_str(),
                      optimal.c_str(), static_cast<unsigned long long>(result.positions),
                      Fixed(result.seconds, 2).c_str());
        std::cout << line << board.LevelName << '\n' << std::flush;
    }
    std::cout << count - unsolved << " of " << count << " levels solved by the solver\n";
    return 0;
}

}  // namespace quendle::tool
