/*
 * Advances CurrentCursor round 1 .. CursorCount; with three figures, 3 becomes 1.
 */
#include "play/next_cursor.h"

namespace quendle {

bool NextCursor(Board& board) {
    if (board.CursorCount < 2 || board.CurrentCursor < 1) return false;
    board.CurrentCursor = board.CurrentCursor >= board.CursorCount ? 1 : board.CurrentCursor + 1;
    return true;
}

}  // namespace quendle
