/*
 * A solution is scored by replaying its letters through MoveRules on the board of the search node.
 * The replay counts moves, pushes, and changes of the pushed piece or direction. When the reverse
 * search is complete, it also counts pushes that would leave the set of searched positions. Silent
 * effects and a fixed LevelRandom(1) make every replay, and every trial push in DeadPushes,
 * deterministic. WeighScore then folds the counts into the single number the candidates are sorted
 * by.
 */
#include "candidate_score.h"

#include <cmath>

#include "level/level_random.h"
#include "play/move_effects.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle::levelgen {
namespace {

// Which piece a move pushed, or 0 for a plain step or a figure change.
int PushedPiece(const Board& before, const Board& after) {
    // Boxes are checked first, then blocks, then turnstile orientations. The first change found
    // wins: box n is reported as n, block n as 100+n, and turnstile n as 200+n, so different kinds
    // compare unequal.
    for (int n = 1; n <= before.BoxCount; ++n)
        if (before.Boxes[n].Col != after.Boxes[n].Col || before.Boxes[n].Row != after.Boxes[n].Row) return n;
    for (int n = 1; n <= before.BlockCount; ++n)
        if (before.Blocks[n].Col != after.Blocks[n].Col || before.Blocks[n].Row != after.Blocks[n].Row) return 100 + n;
    for (int n = 1; n <= before.TurnstileCount; ++n)
        if (before.Turnstiles[n].Orientation != after.Turnstiles[n].Orientation) return 200 + n;
    return 0;
}

// Pushes the current figure could make from here that leave the set of
// positions that reach the solution.
int DeadPushes(const ReverseSearch& search, const Board& board) {
    SilentMoveEffects effects;
    LevelRandom random(1);
    int dead = 0;
    // Every figure is tried, not only the current one. Each cell it can reach that has a
    // non-figure object beside it is a place it could push from.
    for (int f = 1; f <= board.CursorCount; ++f) {
        for (const int cell : Reach(board, f)) {
            bool besidePiece = false;
            for (int d = 0; d < 4; ++d) {
                const int code = board.ObjectAt(cell / kCols + kDirRow[d], cell % kCols + kDirCol[d]);
                besidePiece = besidePiece || (code != kEmpty && !IsCursorCode(code));
            }
            if (!besidePiece) continue;
            Board stand = board;
            // The figure is moved by hand: its old grid cell is cleared and the new one gets its
            // code, so the object grid matches the cursor positions.
            stand.ObjectGrid[stand.Cursors[f].Row][stand.Cursors[f].Col] = kEmpty;
            stand.Cursors[f].Row = cell / kCols;
            stand.Cursors[f].Col = cell % kCols;
            stand.ObjectGrid[cell / kCols][cell % kCols] = kCursorBase + f;
            stand.CurrentCursor = f;
            for (int d = 0; d < 4; ++d) {
                const int r = cell / kCols + kDirRow[d], c = cell % kCols + kDirCol[d];
                // Directions into empty cells can only step, not push, so they are skipped.
                if (stand.ObjectAt(r, c) == kEmpty) continue;
                Board after = stand;
                MoveRules rules(after, effects, random);
                if (!rules.Move(static_cast<Direction>(d)) || PushedPiece(stand, after) == 0) continue;
                // A Find result below zero means the pushed position is not among the searched
                // positions, which is what makes it a dead push.
                if (search.Find(search.KeyOf(after)) < 0) ++dead;
            }
        }
    }
    return dead;
}

}  // namespace

// For example, 30 moves, 8 pushes, 5 line changes, 2 dead ends and 999 solver positions give 30 +
// 16 + 20 + 6 + 30 = 102.
double WeighScore(const CandidateScore& s) {
    // Moves measure the work, pushes and changes of line the thinking, dead
    // ends the care; solver effort grows exponentially, so it counts by its log.
    return s.moves + 2.0 * s.pushes + 4.0 * s.lineChanges + 3.0 * s.deadEnds +
           10.0 * std::log10(1.0 + static_cast<double>(s.solverPositions));
}

CandidateScore ScoreCandidate(const ReverseSearch& search, int node, const std::string& letters) {
    CandidateScore score;
    Board board = search.BoardOf(node);
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    int lastPiece = 0, lastDirection = -1;
    for (const char letter : letters) {
        const Board before = board;
        // Letters that ExecuteLetter rejects are skipped and add nothing to any count.
        if (!ExecuteLetter(rules, letter)) continue;
        ++score.moves;
        const int piece = PushedPiece(before, board);
        if (piece == 0) continue;
        // Dead pushes are counted from the position just before each push of the solution. Plain
        // steps add none.
        if (search.complete()) score.deadEnds += DeadPushes(search, before);
        ++score.pushes;
        const int direction = static_cast<int>(*DirectionOfLetter(letter));
        // lastPiece starts at 0 and lastDirection at -1, so the first push always counts as a line
        // change.
        if (piece != lastPiece || direction != lastDirection) ++score.lineChanges;
        lastPiece = piece;
        lastDirection = direction;
    }
    score.score = WeighScore(score);
    return score;
}

}  // namespace quendle::levelgen
