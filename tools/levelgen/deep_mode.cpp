/*
 * Runs the deep subcommand. It reads COUNT, SEED and name/value option pairs and checks the room
 * size and turnstile type. It then tries random solved rooms until COUNT levels are printed or the
 * attempts run out. Each room is loaded as a level, turned into a SolvedLevel and given to
 * DeepestCandidate for the position farthest back from the solution. The solver then gets a
 * bounded chance to beat that solution. One mt19937 seeded by SEED makes every room, and the same
 * seed also goes into the reverse search's options.
 */
#include "deep_mode.h"

#include <iostream>
#include <random>
#include <set>
#include <string>

#include "deep_candidate.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "level_text.h"
#include "solved_room.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle::levelgen {
namespace {

// Written to stdout for --help, and to stderr after an error message when the arguments are wrong.
constexpr const char* kUsage =
    "usage: quendle-levelgen deep COUNT SEED [OPTIONS]\n"
    "  proposes COUNT levels made by pulling pieces back from a solved room,\n"
    "  each with its solution and its scores\n"
    "  --width W --height H   the room inside its frame (default 12 x 9)\n"
    "  --boxes N --figures N --turnstiles N --sunk N --blocks N --pools N\n"
    "  --turnstile-type T     every turnstile of type T (0-4), not any\n"
    "  --walls PERCENT        inner walls and pyramids (default 14)\n"
    "  --positions N --beam N --seconds S   the reverse search's bounds\n"
    "  --attempts N           rooms tried (default 4 * COUNT)\n"
    "  --solver S             seconds for the solver to find a shorter solution (default 2)\n";

// Applies one option to settings the caller owns and returns false for a name it does not know.
// The std::sto* calls throw on text that is not a number, and RunDeep reports that as "numbers
// expected".
bool ReadOption(const std::string& name, const std::string& value, RoomShape& shape, DeepOptions& deep, int& attempts,
                double& solverSeconds) {
    if (name == "--seconds")
        deep.search.seconds = std::stod(value);
    else if (name == "--solver")
        solverSeconds = std::stod(value);
    else if (name == "--positions")
        deep.search.maxPositions = std::stoul(value);
    else if (name == "--beam")
        deep.search.beamWidth = std::stoul(value);
    else {
        // The value is parsed before the name is matched, so an unknown name with a non-numeric
        // value gets the "numbers expected" message instead of the unknown-option one.
        const int number = std::stoi(value);
        if (name == "--width")
            shape.width = number;
        else if (name == "--height")
            shape.height = number;
        else if (name == "--boxes")
            shape.boxes = number;
        else if (name == "--figures")
            shape.figures = number;
        else if (name == "--turnstiles")
            shape.turnstiles = number;
        else if (name == "--turnstile-type")
            shape.turnstileType = number;
        else if (name == "--sunk")
            shape.sunkBlocks = number;
        else if (name == "--blocks")
            shape.looseBlocks = number;
        else if (name == "--pools")
            shape.pools = number;
        else if (name == "--walls")
            shape.wallPercent = number;
        else if (name == "--attempts")
            attempts = number;
        else
            return false;
    }
    return true;
}

}  // namespace

int RunDeep(int argc, char* argv[]) {
    if (argc >= 1 && std::string(argv[0]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    // COUNT and SEED are required; every usage error here returns exit status 2.
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    RoomShape shape;
    DeepOptions deep;
    int attempts = 0;
    double solverSeconds = 2;
    int count = 0;
    std::uint32_t seed = 0;
    try {
        count = std::stoi(argv[0]);
        seed = static_cast<std::uint32_t>(std::stoul(argv[1]));
        // Options come in pairs from the third argument on; a name left without a value fails here
        // too.
        for (int i = 2; i < argc; i += 2) {
            if (i + 1 >= argc || !ReadOption(argv[i], argv[i + 1], shape, deep, attempts, solverSeconds)) {
                std::cerr << "quendle-levelgen deep: unknown or incomplete option '" << argv[i] << "'\n" << kUsage;
                return 2;
            }
        }
    } catch (const std::exception&) {
        std::cerr << "quendle-levelgen deep: numbers expected\n" << kUsage;
        return 2;
    }
    // The frame takes one row and one column on each side, so the room is at most kCols - 2 by
    // kRows - 2 and at least 3 each way.
    if (shape.width < 3 || shape.height < 3 || shape.width > kCols - 2 || shape.height > kRows - 2) {
        std::cerr << "quendle-levelgen deep: the room must fit the board, at most " << kCols - 2 << " x " << kRows - 2
                  << " inside its frame\n";
        return 2;
    }
    if (shape.turnstileType < -1 || shape.turnstileType > 4) {
        std::cerr << "quendle-levelgen deep: --turnstile-type is 0 to 4\n";
        return 2;
    }
    // Zero means no --attempts was given, or an explicit 0; COUNT 5 then allows 20 rooms.
    if (attempts == 0) attempts = 4 * count;
    // One generator serves the whole run, so each room also depends on how many numbers the
    // earlier rooms drew.
    std::mt19937 random(seed);
    deep.search.seed = seed;
    int found = 0;
    // Stops at COUNT levels or when the attempts are used up, so fewer than COUNT levels may be
    // printed.
    for (int attempt = 0; attempt < attempts && found < count; ++attempt) {
        const SolvedRoom room = MakeSolvedRoom(shape, random);
        // An empty line list means no room came out of this attempt; the attempt still counts.
        if (room.lines.empty()) continue;
        LevelFile file;
        file.name = "room";
        file.lines = {"Nroom"};
        file.lines.insert(file.lines.end(), room.lines.begin(), room.lines.end());
        Board board;
        LevelRandom levelRandom(1);
        try {
            LoadLevel(board, file, 1, levelRandom);
        } catch (const LevelError&) {
            continue;
        }
        const std::optional<DeepCandidate> candidate = DeepestCandidate(MakeSolvedLevel(board, room.sunk), deep);
        if (!candidate) continue;
        // The solver may know a shorter way; a level ships the shortest known.
        std::string solution = candidate->solution;
        SolveOptions solveOptions;
        solveOptions.seconds = solverSeconds;
        solveOptions.maxPositions = 2'000'000;
        // The solver is bounded by the --solver seconds and two million positions; if it finds
        // nothing, the reverse search's solution stays.
        const SolveResult solved = Solve(candidate->level, solveOptions);
        const SolutionStats ours = PlaySolution(candidate->level, solution);
        std::string proof = "not proven";
        if (solved.status == SolveStatus::kSolved) {
            const SolutionStats theirs = PlaySolution(candidate->level, solved.letters);
            // The solver's letters replace ours only if they replay to a solved board in no more
            // moves; on a tie the solver's letters win.
            if (theirs.solves && theirs.moves <= ours.moves) solution = solved.letters;
            // "optimal" needs the solver's own proof; a solved but unproven run, or a timeout,
            // prints "not proven".
            if (solved.optimal) proof = "optimal";
        }
        const SolutionStats stats = PlaySolution(candidate->level, solution);
        ++found;
        // The report line starts with ';' and is followed by an N line named "deep SEED/ATTEMPT"
        // and an S solution line; "(fewest)" appears only for an exact candidate.
        std::cout << "; deep seed " << seed << " attempt " << attempt << ": moves " << stats.moves << " pushes "
                  << stats.pushes << " (" << proof << "), reverse depth " << candidate->depth
                  << (candidate->exact ? " (fewest)" : " (at most)") << ", line changes "
                  << candidate->score.lineChanges << ", dead ends " << candidate->score.deadEnds
                  << ", solver positions " << solved.positions << ", score "
                  << static_cast<int>(WeighScore(candidate->score)) << '\n'
                  << "Ndeep " << seed << '/' << attempt << '\n'
                  << 'S' << solution << '\n';
        for (const std::string& line : LevelLines(candidate->level)) std::cout << line << '\n';
        // A blank line ends each level, and the flush shows each level as soon as it is found.
        std::cout << '\n' << std::flush;
    }
    return 0;
}

}  // namespace quendle::levelgen
