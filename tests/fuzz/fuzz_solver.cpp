// The solver on any level that loads: a solution it gives must solve the
// level under the move rules.
#include "fuzz_support.h"
#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/solver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    LevelFile file;
    if (!fuzz::MakeLevelFile(fuzz::Bytes(data, size), file)) return 0;
    fuzz::ForEachLevel(file, [](Board& board, LevelRandom& random) {
        SolveOptions options;
        options.seconds = 0.5;
        options.maxPositions = 20'000;
        const SolveResult result = Solve(board, options);
        if (result.status != SolveStatus::kSolved) return;
        SilentMoveEffects effects;
        MoveRules rules(board, effects, random);
        ExecuteLetters(rules, result.letters);
        if (!IsSolved(board)) __builtin_trap();
    });
    return 0;
}
