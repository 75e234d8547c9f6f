#pragma once
// The rules of movement: the current figure steps one cell and pushes what
// stands in front of it (a box, a block, or a turnstile arm, which turns).
// A move returns true when it happened and false when it was refused; a
// refused move changes nothing and reports nothing. The caller records the
// move's letter and gives the feedback for a refused move.

#include "level/board.h"
#include "level/level_random.h"
#include "play/cell.h"
#include "play/move_effects.h"

namespace quendle {

class MoveRules {
public:
    // All three must outlive the rules. `random` picks the floor variants of
    // a sunk block.
    MoveRules(Board& board, MoveEffects& effects, LevelRandom& random)
        : board_(board), effects_(effects), random_(random) {}

    // Moves Cursors[CurrentCursor]; with no figure (CurrentCursor 0) every
    // move is refused. PlayState and MoveRecord are left alone.
    bool Move(Direction direction);
    bool MoveRight() { return Move(kEast); }
    bool MoveUp() { return Move(kNorth); }
    bool MoveLeft() { return Move(kWest); }
    bool MoveDown() { return Move(kSouth); }

    // Ends every push of block n: when the whole block lies on water it sinks
    // and its cells become floor (Width 0 marks it gone).
    void SinkBlock(int block);

    Board& board() { return board_; }
    const Board& board() const { return board_; }

private:
    bool Step(const FigureStep& step);
    bool PushBox(const FigureStep& step, int box);
    bool PushBlock(const FigureStep& step, int block);
    bool PushTurnstile(int figure, Direction direction);
    void MoveFigure(const FigureStep& step);

    Board& board_;
    MoveEffects& effects_;
    LevelRandom& random_;
};

}  // namespace quendle
