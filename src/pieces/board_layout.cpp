/*
 * Integer pixel arithmetic for cells, frame rings and background tiles.
 */
#include "pieces/board_layout.h"

#include <algorithm>

namespace quendle {

BoardLayout ComputeBoardLayout(int fieldWidth, int fieldHeight, int boardWidth, int boardHeight) {
    BoardLayout layout;
    // The +2 keeps one free cell on each side: a 640 x 480 field and a 20 x 15 board give
    // min(640/22, 480/17) = min(29, 28) = 28.
    layout.CellSize = std::max(0, std::min(fieldWidth / (boardWidth + 2), fieldHeight / (boardHeight + 2)));
    // Halving the spare space centres the board: (640 - 560) / 2 = 40.
    layout.BoardLeft = (fieldWidth - layout.CellSize * boardWidth) / 2;
    layout.BoardTop = (fieldHeight - layout.CellSize * boardHeight) / 2;
    return layout;
}

QPoint CellOrigin(const BoardLayout& layout, int row, int col) {
    return {layout.BoardLeft + col * layout.CellSize, layout.BoardTop + row * layout.CellSize};
}

std::array<FrameRing, 3> FrameRings(int fieldWidth, int fieldHeight) {
    // Outlines (0, 0)-(W, H) and (6, 6)-(W - 6, H - 6) with a one-pixel pen,
    // (3, 3)-(W - 3, H - 3) with a three-pixel pen centred on the outline.
    auto inset = [&](int by) { return QRect(by, by, fieldWidth - 2 * by, fieldHeight - 2 * by); };
    return {{{inset(0), 1}, {inset(2), 3}, {inset(6), 1}}};
}

QRect BackgroundTile(int backgroundIndex) {
    // Out-of-range indices take the nearest band: -1 gives band 0, 9 gives band 5 at y = 500.
    const int band = std::clamp(backgroundIndex, 0, kBackgroundCount - 1);
    return {0, kBackgroundTile * band, kBackgroundTile, kBackgroundTile};
}

QRect ShadowTile(int backgroundIndex) {
    return BackgroundTile(backgroundIndex).translated(kBackgroundTile, 0);
}

}  // namespace quendle
