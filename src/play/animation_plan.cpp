/*
 * Computes the frame data of move animations: pixel offsets for glides and turnstile turns,
 * turnstile sprite frames, the pictures of a refused turn and of a figure change, and for each
 * move event a FramePlan. A FramePlan holds the cell rectangle redrawn in each frame and the
 * rectangles then copied to the screen; every function is pure.
 */
#include "play/animation_plan.h"

#include <algorithm>

namespace quendle {
namespace {

bool Horizontal(int direction) {
    return direction == kEast || direction == kWest;
}

// The smallest rectangle holding every cell.
CellRect Around(std::initializer_list<Cell> cells) {
    // The list must not be empty, as its first cell is read unchecked; cells at (row 2, col 3) and
    // (row 4, col 1) give col 1, row 2, width 3, height 3.
    int left = cells.begin()->col, right = left, top = cells.begin()->row, bottom = top;
    for (const Cell& c : cells) {
        left = std::min(left, c.col);
        right = std::max(right, c.col);
        top = std::min(top, c.row);
        bottom = std::max(bottom, c.row);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

CellRect Single(Cell cell) {
    return {cell.col, cell.row, 1, 1};
}

}  // namespace

std::vector<int> LinearOffsets(int cellSize) {
    std::vector<int> offsets;
    if (cellSize <= 0) return offsets;
    // An eighth of a cell below 8 pixels is nothing; one pixel keeps the glide going.
    const int step = std::max(1, cellSize / 8);
    // Size 17 gives step 2 and offsets 2, 4 .. 16, 17: the min makes the last offset exactly the
    // cell size; size 0 or less gives no frames.
    for (int s = 0; s < cellSize;) {
        s = std::min(s + step, cellSize);
        offsets.push_back(s);
    }
    return offsets;
}

std::array<int, kTurnstileFrames> TurnstileOffsets(int cellSize) {
    std::array<int, kTurnstileFrames> offsets{};
    // Integer division rounds each offset down, and the last one equals cellSize.
    for (int i = 1; i <= kTurnstileFrames; ++i) offsets[i - 1] = i * cellSize / kTurnstileFrames;
    return offsets;
}

int TurnstileFrame(int orientationBefore, int turn, int i, int frameCount) {
    if (frameCount <= 0) return 0;
    // Orientations lie eight frames apart and a negative turn steps backwards; the wrap handles
    // the negative remainder: orientation 0, turn -1, i = 1 and 16 frames give -1, then 15.
    const int frame = (8 * orientationBefore + (turn < 0 ? -i : i)) % frameCount;
    return frame < 0 ? frame + frameCount : frame;
}

std::array<int, kRefuseTurns + 1> RefusePictures(int direction) {
    std::array<int, kRefuseTurns + 1> pictures{};
    for (int i = 1; i <= kRefuseTurns; ++i) pictures[i - 1] = Turned(direction, i);
    // The sequence ends with Turned(direction, 0), after the turned pictures.
    pictures[kRefuseTurns] = Turned(direction, 0);
    return pictures;
}

std::array<FigurePicture, 2> SelectionPictures(int previousFigure, int newFigure, bool newFirst) {
    const FigurePicture before{previousFigure, kFigurePictureDimmed};
    const FigurePicture now{newFigure, kFigurePictureCurrent};
    if (newFirst) return {now, before};
    return {before, now};
}

FramePlan StepFrames(const FigureStep& step) {
    const CellRect region = Around({step.from, step.to});
    return {region, {region}};
}

FramePlan BoxPushFrames(const BoxPushEvent& push) {
    const CellRect region = Around({push.figure.from, push.from, push.to});
    return {region, {region}};
}

FramePlan BlockPushFrames(const BlockPushEvent& push) {
    const int d = push.figure.direction;
    const CellRect block{push.col, push.row, push.width, push.height};
    CellRect region = block;
    // The block and the line it slides into.
    CellRect moved = block;
    // A block at col 4, width 2, pushed west gets a region over cols 3 .. 6 and a moved rectangle
    // over cols 3 .. 5.
    if (Horizontal(d)) {
        region.col -= 1;
        region.width += 2;
        moved.width += 1;
        if (d == kWest) moved.col -= 1;
    } else {
        region.row -= 1;
        region.height += 2;
        moved.height += 1;
        if (d == kNorth) moved.row -= 1;
    }
    // Beside the figure the line behind the block may hold other pieces.
    return {region, {moved, Around({push.figure.from, Neighbour(push.figure.from, d)})}};
}

std::vector<Cell> TurnstileTouchedCells(const TurnstileTurnEvent& turn) {
    std::vector<Cell> cells;
    const auto add = [&cells](Cell c) {
        // Keeps only the first appearance of each cell, in order, so no cell is copied twice.
        if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    };
    add(turn.centre);
    for (int i = 0; i < turn.armsBefore.count; ++i) add(Neighbour(turn.centre, turn.armsBefore.directions[i]));
    for (int i = 0; i < turn.armsAfter.count; ++i) add(Neighbour(turn.centre, turn.armsAfter.directions[i]));
    // The clamp keeps the reads within the four swept corners whatever sweptCount holds.
    for (int i = 0; i < std::clamp(turn.sweptCount, 0, 4); ++i) add(turn.sweptCorners[i]);
    add(turn.figure.from);
    add(Neighbour(turn.figure.from, turn.figure.direction));
    add(turn.figure.to);
    return cells;
}

FramePlan TurnstileTurnFrames(const TurnstileTurnEvent& turn) {
    const Cell m = turn.centre;
    CellRect region{m.col - 1, m.row - 1, 3, 3};
    // Type 0 narrows the 3 x 3 square to the two rows or columns holding the centre and the arm
    // cell beside the figure.
    if (turn.type == 0) {
        // A single arm only sweeps the half on its own side.
        const Cell arm = Neighbour(turn.figure.from, turn.figure.direction);
        if (Horizontal(turn.figure.direction)) {
            region = {m.col - 1, std::min(m.row, arm.row), 3, 2};
        } else {
            region = {std::min(m.col, arm.col), m.row - 1, 2, 3};
        }
    }
    FramePlan plan{region, {}};
    for (const Cell& c : TurnstileTouchedCells(turn)) plan.screenCopies.push_back(Single(c));
    return plan;
}

}  // namespace quendle
