/*
 * Replays a solution on a copy of the level with the game's move rules. It counts the letters that
 * take effect and, among them, those that change a box, block or turnstile, found by comparing the
 * position key before and after each letter.
 */
#include "solver/solution_stats.h"

#include <vector>

#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/position_key.h"
#include "solver/solver_level.h"

namespace quendle {

SolutionStats PlaySolution(const Board& level, std::string_view letters) {
    const SolverLevel info(level);
    const PositionCodec codec(info);
    Board board = level;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    std::vector<std::uint8_t> before(codec.KeyBytes()), after(codec.KeyBytes());
    SolutionStats stats;
    for (const char letter : letters) {
        codec.Encode(board, before.data());
        // A letter the rules refuse is counted neither as a move nor as a push.
        if (!ExecuteLetter(rules, letter)) continue;
        ++stats.moves;
        codec.Encode(board, after.data());
        // The pieces come before the figures in a key.
        const std::size_t pieces = static_cast<std::size_t>(2 * info.boxCount + 2 * info.blockCount + info.turnstileCount);
        // Only the leading bytes are compared, so a figure walking or changing selection is not a
        // push; with 3 boxes, 1 block and no turnstiles, the first 8 bytes are compared.
        if (!std::equal(before.begin(), before.begin() + static_cast<long>(pieces), after.begin())) ++stats.pushes;
    }
    stats.solves = IsSolved(board);
    return stats;
}

}  // namespace quendle
