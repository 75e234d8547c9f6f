/*
 * Turns a solver run into a hint. FindHint maps the solve status to a hint kind. On success,
 * HintFromSolution replays the solution's letters on a copy of the position, stops at the first
 * push or figure change, and records the letters and the figure's cells.
 */
#include "solver/hint.h"

#include "play/level_completion.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle {
namespace {

// Anything but a figure moved: a push (turnstiles carry figures too, but
// turn themselves).
bool SomethingPushed(const Board& before, const Board& after) {
    // Compares every cell of the two boards. A move that only shifts figures changes cells only
    // between cursor codes and kEmpty, so any other code appearing or vanishing means something
    // was pushed.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const int was = before.ObjectGrid[row][col], now = after.ObjectGrid[row][col];
            if (was == now) continue;
            if (!IsCursorCode(was) && was != kEmpty) return true;
            if (!IsCursorCode(now) && now != kEmpty) return true;
        }
    return false;
}

Cell FigureCell(const Board& board) {
    const CursorRecord& f = board.Cursors[board.CurrentCursor];
    return {f.Row, f.Col};
}

}  // namespace

Hint HintFromSolution(const Board& position, std::string_view solution) {
    Hint hint;
    hint.kind = Hint::Kind::kNextMoves;
    hint.solution = std::string(solution);
    hint.figure = position.CurrentCursor;
    // A current figure out of range returns the hint with the solution but with no letters or
    // path.
    if (position.CurrentCursor < 1 || position.CurrentCursor > kMaxCursors) return hint;
    Board board = position;
    SilentMoveEffects effects;
    // Moves run on a copy of the board with silent effects and a fixed seed.
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    hint.path.push_back(FigureCell(board));
    for (const char letter : solution) {
        // 'C' ends the hint before it. Only when it comes first is the hint that change itself,
        // with path holding just the start cell.
        if (letter == 'C') {
            // Taking another figure is a step of its own.
            if (hint.letters.empty()) hint.letters = "C";
            break;
        }
        const Board before = board;
        if (!ExecuteLetter(rules, letter)) break;
        hint.letters += letter;
        hint.path.push_back(FigureCell(board));
        // The pushing letter is kept, and then the hint stops.
        if (SomethingPushed(before, board)) {
            hint.endsWithPush = true;
            break;
        }
    }
    return hint;
}

Hint FindHint(const Board& position, const SolveOptions& options) {
    Hint hint;
    if (IsSolved(position)) {
        hint.kind = Hint::Kind::kSolved;
        return hint;
    }
    const SolveResult result = Solve(position, options);
    switch (result.status) {
        case SolveStatus::kSolved:
            return HintFromSolution(position, result.letters);
        case SolveStatus::kUnsolvable:
            hint.kind = Hint::Kind::kLost;
            break;
        case SolveStatus::kCancelled:
            hint.kind = Hint::Kind::kCancelled;
            break;
        case SolveStatus::kOutOfTime:
        // Running out of time and running out of memory both give no answer.
        case SolveStatus::kOutOfMemory:
            hint.kind = Hint::Kind::kNotFound;
            break;
    }
    return hint;
}

}  // namespace quendle
