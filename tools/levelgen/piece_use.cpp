#include "piece_use.h"

#include <vector>

#include "level/level_random.h"
#include "play/move_effects.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle::levelgen {

// Whether the solution pushes every block (one sinks at least), turns every
// turnstile and lets every figure push something.
bool UsesEveryPiece(const Board& level, const std::string& letters) {
    Board board = level;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    std::vector<bool> blockMoved(kMaxBlocks + 1), turned(kMaxTurnstiles + 1), pushed(kMaxCursors + 1);
    for (const char letter : letters) {
        const Board before = board;
        if (!ExecuteLetter(rules, letter)) continue;
        bool push = false;
        for (int n = 1; n <= board.BlockCount; ++n)
            if (board.Blocks[n].Col != before.Blocks[n].Col || board.Blocks[n].Row != before.Blocks[n].Row)
                push = blockMoved[n] = true;
        for (int n = 1; n <= board.TurnstileCount; ++n)
            if (board.Turnstiles[n].Orientation != before.Turnstiles[n].Orientation) push = turned[n] = true;
        // A four-armed turnstile looks the same after a turn: it turned when
        // the move went into one of its arms.
        if (const auto direction = DirectionOfLetter(letter); direction && before.CurrentCursor > 0) {
            const CursorRecord& figure = before.Cursors[before.CurrentCursor];
            const int code = before.ObjectAt(figure.Row + kDirRow[*direction], figure.Col + kDirCol[*direction]);
            if (IsTurnstileCode(code)) push = turned[code - kTurnstileBase] = true;
        }
        for (int n = 1; n <= board.BoxCount; ++n)
            if (board.Boxes[n].Col != before.Boxes[n].Col || board.Boxes[n].Row != before.Boxes[n].Row) push = true;
        if (push) pushed[before.CurrentCursor] = true;
    }
    bool sunk = board.BlockCount == 0;
    for (int n = 1; n <= board.BlockCount; ++n) {
        if (!blockMoved[n]) return false;
        sunk = sunk || board.Blocks[n].Width == 0;
    }
    for (int n = 1; n <= board.TurnstileCount; ++n)
        if (!turned[n]) return false;
    for (int n = 1; n <= board.CursorCount; ++n)
        if (!pushed[n]) return false;
    return sunk;
}

}  // namespace quendle::levelgen
