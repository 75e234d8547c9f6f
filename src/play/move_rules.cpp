/*
 * Carries out one move of the current figure. Move checks the target cell and hands off to a plain
 * step or to one of three pushes. Each of these checks that the push is possible, reports the
 * event to the effects, changes the grid and the piece records, and then moves the figure.
 * Reporting before changing lets the effects animate from the old layout, and a refused move
 * returns before any of it. A block push ends with SinkBlock, which turns a block lying wholly on
 * water into floor; turnstile turns are planned and applied by helpers.
 */
#include "play/move_rules.h"

#include <vector>

#include "play/board_edit.h"
#include "play/turnstile_turn.h"

namespace quendle {
namespace {

// Cells of one column of block k, from top to bottom; empty when Height is 0 or less.
std::vector<Cell> BlockColumn(const BlockRecord& k, int col) {
    std::vector<Cell> cells;
    for (int row = k.Row; row < k.Row + k.Height; ++row) cells.push_back({row, col});
    return cells;
}

std::vector<Cell> BlockRow(const BlockRecord& k, int row) {
    std::vector<Cell> cells;
    for (int col = k.Col; col < k.Col + k.Width; ++col) cells.push_back({row, col});
    return cells;
}

// The line of cells just beyond the block in the direction of the push.
std::vector<Cell> LeadingEdge(const BlockRecord& k, Direction direction) {
    switch (direction) {
    case kEast: return BlockColumn(k, k.Col + k.Width);
    case kNorth: return BlockRow(k, k.Row - 1);
    case kWest: return BlockColumn(k, k.Col - 1);
    case kSouth: return BlockRow(k, k.Row + k.Height);
    }
    return {};
}

// The block's own line on the side the figure pushes from.
std::vector<Cell> TrailingEdge(const BlockRecord& k, Direction direction) {
    switch (direction) {
    case kEast: return BlockColumn(k, k.Col);
    case kNorth: return BlockRow(k, k.Row + k.Height - 1);
    case kWest: return BlockColumn(k, k.Col + k.Width - 1);
    case kSouth: return BlockRow(k, k.Row);
    }
    return {};
}

}  // namespace

bool MoveRules::Move(Direction direction) {
    const int figure = board_.CurrentCursor;
    // Cursor 0 means no figure. The upper bounds keep the index inside Cursors.
    if (figure < 1 || figure > board_.CursorCount || figure > kMaxCursors) return false;
    const Cell p{board_.Cursors[figure].Row, board_.Cursors[figure].Col};
    const Cell p1 = Neighbour(p, direction);

    // A figure never enters water, a pyramid or a place outside the level.
    const int terrain = TerrainAt(board_, p1);
    if (terrain < 0 || terrain >= kWater) return false;

    const FigureStep step{figure, p, p1, direction};
    const int object = ObjectAt(board_, p1);
    if (object == kEmpty) return Step(step);
    // Code minus base gives the piece number that indexes Boxes or Blocks.
    if (IsBoxCode(object)) return PushBox(step, object - kBoxBase);
    if (IsBlockCode(object)) return PushBlock(step, object - kBlockBase);
    // The turnstile gets the figure and direction rather than a step, because a ride may carry the
    // figure two cells and the planner works that out.
    if (IsTurnstileCode(object)) return PushTurnstile(figure, direction);
    return false;  // another figure, or a code that names no piece
}

bool MoveRules::Step(const FigureStep& step) {
    // The effects see the step before the grid changes.
    effects_.OnStep(step);
    MoveFigure(step);
    return true;
}

bool MoveRules::PushBox(const FigureStep& step, int box) {
    const Cell p2 = Neighbour(step.to, step.direction);
    const int terrain = TerrainAt(board_, p2);
    // The box's target must be in the level, below water in terrain order, and empty. A
    // destination counts as free and sets ontoDestination.
    if (terrain < 0 || terrain >= kWater || ObjectAt(board_, p2) != kEmpty) return false;

    effects_.OnBoxPush({step, box, step.to, p2, terrain == kDestination});
    BoxRecord& record = board_.Boxes[box];
    record.Row = p2.row;
    record.Col = p2.col;
    // The box's own code is cleared before the figure's code goes into the same cell.
    ClearObject(board_, step.to, kBoxBase + box);
    PutObject(board_, p2, kBoxBase + box);
    MoveFigure(step);
    // The board already holds the new box position, so a solved check made here sees it.
    effects_.OnBoxPushFinished();
    return true;
}

bool MoveRules::PushBlock(const FigureStep& step, int block) {
    BlockRecord& k = board_.Blocks[block];
    const std::vector<Cell> leading = LeadingEdge(k, step.direction);
    for (const Cell& cell : leading)
        if (!IsFreeForPiece(board_, cell)) return false;
    const std::vector<Cell> trailing = TrailingEdge(k, step.direction);

    effects_.OnBlockPush({step, block, k.Col, k.Row, k.Width, k.Height});
    // The record moves first. After that only the trailing line is cleared and the leading line
    // filled; the cells in between keep the block's code.
    k.Col += kDirCol[step.direction];
    k.Row += kDirRow[step.direction];
    const int own = kBlockBase + block;
    // Clearing the trailing line frees step.to, which lies on it, before MoveFigure writes the
    // figure there.
    for (const Cell& cell : trailing) ClearObject(board_, cell, own);
    for (const Cell& cell : leading) PutObject(board_, cell, own);
    MoveFigure(step);
    // Runs after every block push and does nothing unless the block now lies wholly on water.
    SinkBlock(block);
    return true;
}

bool MoveRules::PushTurnstile(int figure, Direction direction) {
    const std::optional<TurnstileTurnEvent> turn = PlanTurnstileTurn(board_, figure, direction);
    // No plan means the turn is blocked and nothing has changed.
    if (!turn) return false;
    effects_.OnTurnstileTurn(*turn);
    ApplyTurnstileTurn(board_, *turn);
    return true;
}

void MoveRules::MoveFigure(const FigureStep& step) {
    const int code = kCursorBase + step.figure;
    // Only the figure's own code is cleared at its old cell.
    ClearObject(board_, step.from, code);
    PutObject(board_, step.to, code);
    board_.Cursors[step.figure].Row = step.to.row;
    board_.Cursors[step.figure].Col = step.to.col;
}

void MoveRules::SinkBlock(int block) {
    // Out-of-range numbers and blocks already sunk (Width 0) return at once, so a repeated call
    // changes nothing.
    if (block < 1 || block > kMaxBlocks) return;
    BlockRecord& k = board_.Blocks[block];
    if (k.Width <= 0 || k.Height <= 0) return;  // gone already
    // One cell under the block that is not water keeps it afloat, and the scan returns before
    // anything is changed.
    for (int col = k.Col; col < k.Col + k.Width; ++col)
        for (int row = k.Row; row < k.Row + k.Height; ++row)
            if (board_.TerrainAt(row, col) != kWater) return;

    BlockSinkEvent sink{block, k.Col, k.Row, k.Width, k.Height, {}};
    for (int col = k.Col; col < k.Col + k.Width; ++col) {
        for (int row = k.Row; row < k.Row + k.Height; ++row) {
            // One draw per cell, taken in the same column-by-column order in which the event lists
            // the cells.
            const int floor = kFloorFirst + random_.Below(kFloorLast - kFloorFirst + 1);
            ClearObject(board_, {row, col}, kBlockBase + block);
            board_.TerrainGrid[row][col] = floor;  // in the grid: the terrain there was water
            sink.cells.push_back({{row, col}, floor});
        }
    }
    // Width 0 marks the block gone; Col, Row and Height keep their values. The effects are told
    // only after the grid holds floor.
    k.Width = 0;
    effects_.OnBlockSunk(sink);
}

}  // namespace quendle
