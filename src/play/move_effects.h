#pragma once
// What a move shows and plays. The rules decide and change the board; the
// window animates, plays the sounds, paints sunk cells onto the board picture
// and runs the level-end sequence through this interface. Every event carries
// what its animation needs, so no caller has to work the rules out again.

#include <array>
#include <vector>

#include "level/turnstile_arms.h"
#include "play/cell.h"

namespace quendle {

// The current figure going from one cell to another.
struct FigureStep {
    int figure = 0;  // number of the figure (Cursors[figure])
    Cell from;
    Cell to;  // one cell ahead, or two when a turnstile carries it
    Direction direction = kEast;
};

struct BoxPushEvent {
    FigureStep figure;
    int box = 0;
    Cell from;
    Cell to;
    bool ontoDestination = false;  // the box lands on a destination
};

struct BlockPushEvent {
    FigureStep figure;
    int block = 0;
    // The block's rectangle before the push; it moves one cell along the figure's direction.
    int col = 0, row = 0, width = 0, height = 0;
};

struct TurnstileTurnEvent {
    FigureStep figure;  // `to` is the pushed arm's cell, or the cell beyond it when riding
    int turnstile = 0;
    Cell centre;
    int type = 0;
    int orientationBefore = 0;
    int orientationAfter = 0;
    int turn = 0;  // +1 a quarter counter-clockwise, -1 clockwise
    bool riding = false;
    TurnstileArms armsBefore;  // arm directions before the turn
    TurnstileArms armsAfter;
    std::array<Cell, 4> sweptCorners{};  // one per arm, the figure's own cell included
    int sweptCount = 0;
};

struct SunkCell {
    Cell cell;
    int floor = kFloorFirst;  // the floor variant the cell got
};

struct BlockSinkEvent {
    int block = 0;
    int col = 0, row = 0, width = 0, height = 0;  // the rectangle that sank
    std::vector<SunkCell> cells;  // column by column from the left, each from the top
};

class MoveEffects {
public:
    virtual ~MoveEffects() = default;

    // Called once the move is known to be possible, before the board changes.
    virtual void OnStep(const FigureStep& step) = 0;
    virtual void OnBoxPush(const BoxPushEvent& push) = 0;
    virtual void OnBlockPush(const BlockPushEvent& push) = 0;
    virtual void OnTurnstileTurn(const TurnstileTurnEvent& turn) = 0;

    // Called after the board changed: the block's cells are floor already.
    virtual void OnBlockSunk(const BlockSinkEvent& sink) = 0;
    // Called after a box push changed the board: the place to check whether
    // the level is solved.
    virtual void OnBoxPushFinished() = 0;

protected:
    MoveEffects() = default;
    MoveEffects(const MoveEffects&) = default;
    MoveEffects& operator=(const MoveEffects&) = default;
};

// For replays without a window, the level tool and the solver.
class SilentMoveEffects final : public MoveEffects {
public:
    void OnStep(const FigureStep&) override {}
    void OnBoxPush(const BoxPushEvent&) override {}
    void OnBlockPush(const BlockPushEvent&) override {}
    void OnTurnstileTurn(const TurnstileTurnEvent&) override {}
    void OnBlockSunk(const BlockSinkEvent&) override {}
    void OnBoxPushFinished() override {}
};

}  // namespace quendle
