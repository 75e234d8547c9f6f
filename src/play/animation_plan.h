#pragma once
// The arithmetic of the move animation, kept apart from the drawing: how far
// the pieces have glided in each frame, which picture a figure shows, which
// turnstile frame is drawn, which cells a move's frames cover and which of
// them may be copied to the screen. Plain C++; the window only draws what
// these say.

#include <array>
#include <vector>

#include "play/move_effects.h"

namespace quendle {

// Pauses between frames, in milliseconds.
inline constexpr int kFramePauseMs = 20;
inline constexpr int kRefusePauseMs = 30;

inline constexpr int kTurnstileFrames = 8;
inline constexpr int kRefuseTurns = 8;

// Figure pictures besides the four facing ones (0 .. 3 = direction codes).
inline constexpr int kFigurePictureDimmed = 4;
inline constexpr int kFigurePictureCurrent = 5;

// The glide of a step, a push or a sinking: the offset in pixels of each
// frame, growing by an eighth of the cell and ending exactly at the cell
// size. A cell narrower than 8 pixels still moves one pixel per frame, so the
// glide always ends; a cell of no size has no frames.
std::vector<int> LinearOffsets(int cellSize);

// A turnstile turn: always eight frames, frame i at (i * cellSize) div 8.
std::array<int, kTurnstileFrames> TurnstileOffsets(int cellSize);

// The sprite frame of a turning turnstile in animation frame i (1 .. 8):
// 8 * orientation + i counter-clockwise, - i clockwise, taken non-negative
// modulo the sprite's frame count. With no frame count, 0.
int TurnstileFrame(int orientationBefore, int turn, int i, int frameCount);

// How far the figure has come in a turnstile frame with offset s: a riding
// figure goes two cells in the same eight frames.
inline int TurnstileFigureOffset(bool riding, int s) {
    return riding ? 2 * s : s;
}

// The pictures a refused move shows, one per pause, ending facing `direction`:
// the figure turns twice on the spot.
std::array<int, kRefuseTurns + 1> RefusePictures(int direction);

// The two figures redrawn when another one becomes current, in drawing order.
struct FigurePicture {
    int figure = 0;
    int picture = 0;
};
std::array<FigurePicture, 2> SelectionPictures(int previousFigure, int newFigure, bool newFirst);

// A rectangle of cells.
struct CellRect {
    int col = 0, row = 0, width = 0, height = 0;
    bool operator==(const CellRect&) const = default;
    bool Contains(Cell cell) const {
        return cell.col >= col && cell.col < col + width && cell.row >= row && cell.row < row + height;
    }
};

// Where a move's frames are composed (the off-screen region) and what of it
// reaches the screen. The screen copy leaves out every cell where a piece
// that does not move may stand: copying it from a picture that holds only
// terrain and the moving pieces would wipe that piece off the screen.
struct FramePlan {
    CellRect region;
    std::vector<CellRect> screenCopies;  // copied in this order
};

FramePlan StepFrames(const FigureStep& step);
FramePlan BoxPushFrames(const BoxPushEvent& push);
FramePlan BlockPushFrames(const BlockPushEvent& push);
FramePlan TurnstileTurnFrames(const TurnstileTurnEvent& turn);

// The cells a turn touches: the centre, the arms' cells before and after,
// the swept corners, the figure's start and every cell it enters.
std::vector<Cell> TurnstileTouchedCells(const TurnstileTurnEvent& turn);

}  // namespace quendle
