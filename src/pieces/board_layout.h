#pragma once
// The arithmetic of the play field's layout, apart from any drawing.

#include <QPoint>
#include <QRect>
#include <array>

namespace quendle {

struct BoardLayout {
    int CellSize = 0;
    int BoardLeft = 0;
    int BoardTop = 0;
};

// The largest square cell that keeps the board at least one cell away from
// every edge of a field of fieldWidth x fieldHeight pixels, and the board
// centred in it.
BoardLayout ComputeBoardLayout(int fieldWidth, int fieldHeight, int boardWidth, int boardHeight);

// Top-left pixel of cell (row, col).
QPoint CellOrigin(const BoardLayout& layout, int row, int col);

// How far every cell's shadow falls to the right and down.
inline int ShadowOffset(int cellSize) { return cellSize / 4; }

// The black frame round the play field: three rings, given as the pixel
// rectangles of their outer edges and their thickness. A one-pixel ring at the
// edge, a three-pixel ring two pixels in and a one-pixel ring six pixels in.
struct FrameRing {
    QRect outer;
    int thickness = 1;
};
std::array<FrameRing, 3> FrameRings(int fieldWidth, int fieldHeight);

// Background tiles: 100 x 100 pixels, band n of the sheet for background n;
// the left tile is the background, the right one its darker version.
inline constexpr int kBackgroundTile = 100;
inline constexpr int kBackgroundCount = 6;
QRect BackgroundTile(int backgroundIndex);
QRect ShadowTile(int backgroundIndex);

}  // namespace quendle
