/*
 * Finds pieces whose record names a cell where the object grid shows some other code: a cell off
 * the grid counts as hidden too. Boxes are checked first, then figures, every cell of each block,
 * and each turnstile's centre and arms. WithoutHiddenBoxes drops only hidden boxes and refuses the
 * level when any other piece is hidden.
 */
#include "solver/stacked_pieces.h"

#include <algorithm>

#include "level/turnstile_arms.h"

namespace quendle {
namespace {

bool Shows(const Board& board, int row, int col, int code) {
    return Board::InGrid(row, col) && board.ObjectGrid[row][col] == code;
}

bool BoxHidden(const Board& board, int n) {
    return !Shows(board, board.Boxes[n].Row, board.Boxes[n].Col, kBoxBase + n);
}

bool OtherPieceHidden(const Board& board) {
    // The counts are capped at the array sizes so that a larger count never reads past a record
    // array.
    for (int n = 1; n <= std::min(board.CursorCount, kMaxCursors); ++n)
        if (!Shows(board, board.Cursors[n].Row, board.Cursors[n].Col, kCursorBase + n)) return true;
    for (int n = 1; n <= std::min(board.BlockCount, kMaxBlocks); ++n) {
        const BlockRecord& k = board.Blocks[n];
        for (int row = k.Row; row < k.Row + k.Height; ++row)
            for (int col = k.Col; col < k.Col + k.Width; ++col)
                if (!Shows(board, row, col, kBlockBase + n)) return true;
    }
    for (int n = 1; n <= std::min(board.TurnstileCount, kMaxTurnstiles); ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        if (!Shows(board, t.Row, t.Col, kTurnstileBase + n)) return true;
        const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
        for (int a = 0; a < arms.count; ++a)
            if (!Shows(board, t.Row + kDirRow[arms.directions[a]], t.Col + kDirCol[arms.directions[a]],
                       kTurnstileBase + n))
                return true;
    }
    return false;
}

}  // namespace

bool HasStackedPieces(const Board& board) {
    for (int n = 1; n <= std::min(board.BoxCount, kMaxBoxes); ++n)
        if (BoxHidden(board, n)) return true;
    return OtherPieceHidden(board);
}

std::optional<Board> WithoutHiddenBoxes(const Board& board) {
    // The move rules still read those records, so dropping them would change the play.
    if (OtherPieceHidden(board)) return std::nullopt;
    Board plain = board;
    int kept = 0;
    for (int n = 1; n <= std::min(board.BoxCount, kMaxBoxes); ++n) {
        if (BoxHidden(board, n)) continue;
        const BoxRecord& box = board.Boxes[n];
        // Kept boxes are renumbered in their old order: with boxes 1 to 3 and box 2 hidden, box 3
        // becomes box 2, and its grid cell is rewritten to kBoxBase + 2 so that record and grid
        // agree.
        plain.Boxes[++kept] = box;
        plain.ObjectGrid[box.Row][box.Col] = kBoxBase + kept;
    }
    // Clears the records above the new count so that no old box survives there.
    for (int n = kept + 1; n <= kMaxBoxes; ++n) plain.Boxes[n] = {};
    plain.BoxCount = kept;
    return plain;
}

}  // namespace quendle
