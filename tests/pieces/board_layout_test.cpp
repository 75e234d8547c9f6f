/*
 * Checks the layout arithmetic that places a board in a field: the cell size and centring for
 * several field and board sizes, the shadow offset, where a cell starts, which tiles of the
 * background sheet are used, and the three frame rings.
 */
#include <gtest/gtest.h>

#include "pieces/board_layout.h"

namespace quendle {
namespace {

struct LayoutCase {
    int fieldWidth, fieldHeight, boardWidth, boardHeight;
    int cellSize, left, top;
};

TEST(BoardLayout, LargestCellThatKeepsAOneCellMarginAndCentresTheBoard) {
    for (const LayoutCase& c : {
             // 751 x 542 with 26 x 21 cells: (26 + 2) x 23 = 644 and (21 + 2) x 23 = 529 fit, a 24
             // would need 552 rows, so 23; the board is 598 x 483, left (751 - 598) / 2 = 76, top
             // (542 - 483) / 2 = 29.
             LayoutCase{751, 542, 26, 21, 23, 76, 29},
             LayoutCase{751, 542, 10, 8, 54, 105, 55},
             LayoutCase{1920, 1000, 7, 3, 200, 260, 200},
             LayoutCase{280, 200, 5, 3, 40, 40, 40},
             LayoutCase{10, 10, 26, 21, 0, 5, 5},  // too small for any cell
         }) {
        const BoardLayout layout = ComputeBoardLayout(c.fieldWidth, c.fieldHeight, c.boardWidth, c.boardHeight);
        EXPECT_EQ(layout.CellSize, c.cellSize) << c.fieldWidth << "x" << c.fieldHeight;
        EXPECT_EQ(layout.BoardLeft, c.left) << c.fieldWidth << "x" << c.fieldHeight;
        EXPECT_EQ(layout.BoardTop, c.top) << c.fieldWidth << "x" << c.fieldHeight;
    }
    EXPECT_EQ(ShadowOffset(23), 5);
    // The second argument counts rows and the third columns: x is 76 + 3 x 23, y is 29 + 2 x 23.
    EXPECT_EQ(CellOrigin({23, 76, 29}, 2, 3), QPoint(76 + 69, 29 + 46));
}

TEST(BoardLayout, BackgroundBandsAndTheirShadowTiles) {
    EXPECT_EQ(BackgroundTile(3), QRect(0, 300, 100, 100));
    EXPECT_EQ(ShadowTile(3), QRect(100, 300, 100, 100));
    EXPECT_EQ(BackgroundTile(0), QRect(0, 0, 100, 100));
    // An index past the sheet's six bands gives the last band, at y 500.
    EXPECT_EQ(BackgroundTile(9), QRect(0, 500, 100, 100));
}

TEST(BoardLayout, FrameRingsAreThinThickThin) {
    const auto rings = FrameRings(751, 542);
    EXPECT_EQ(rings[0].outer, QRect(0, 0, 751, 542));
    EXPECT_EQ(rings[0].thickness, 1);
    // Rings go inward with a one-pixel gap: the thin ring at 0, the thick one from 2 to 4, the
    // last thin one at 6.
    EXPECT_EQ(rings[1].outer, QRect(2, 2, 747, 538));
    EXPECT_EQ(rings[1].thickness, 3);
    EXPECT_EQ(rings[2].outer, QRect(6, 6, 739, 530));
    EXPECT_EQ(rings[2].thickness, 1);
}

}  // namespace
}  // namespace quendle
