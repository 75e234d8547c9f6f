/*
 * Paints the player's figure into a strip of seven cells: cells 0 to 5 hold the six pictures on
 * black, and cell 6 holds the shared mask on white. The constructor paints the mask first, then
 * gives each picture three shaded body passes through PaintBody and four marks through PaintMark,
 * and last clears each picture against the mask. Draw cuts a picture's see-through copy on its
 * first use and keeps it.
 */
#include "pieces/cursor.h"

#include "pieces/colour.h"
#include "pieces/raster.h"
#include "pieces/sprite_limits.h"

namespace quendle {

namespace {
constexpr QRgb kBodyGrey = 0xffddddddu;
constexpr QRgb kMarkGreen = 0xff22dd22u;
constexpr QRgb kMarkRed = 0xffdd2222u;
constexpr QRgb kMarkGrey = 0xff666666u;
constexpr QRgb kBlack = 0xff000000u;
constexpr int kMaskCell = 6;
}  // namespace

TCursor::TCursor(int cellSize) : CellSize_(cellSize) {
    const int cs = cellSize;
    if (cs < kMinPieceCellSize) return;
    Bitmap_ = MakeBitmap(7 * cs, cs);
    // For cs = 32, q = 8 (the body's inset and the depth of a mark) and h = 4 (the corner cut).
    const int q = cs / 4;
    const int h = q / 2;
    FillRect(Bitmap_, 0, 0, 6 * cs, cs, kBlack);
    FillRect(Bitmap_, 6 * cs, 0, 7 * cs, cs, qRgb(255, 255, 255));
    // The body: a square inset by q with its corners cut by h, one pixel wider
    // to the right than to the left.
    FillRect(Bitmap_, 6 * cs + q + h, q, 7 * cs - h - q + 1, cs - q, kBlack);
    FillRect(Bitmap_, 6 * cs + q, q + h, 7 * cs - q + 1, cs - h - q, kBlack);
    for (int t = 0; t < 4; ++t) PaintMark(kMaskCell, t, kBlack);

    for (int j = 0; j <= 5; ++j) {
        const int left = j * cs;
        const QRgb body = j == kCursorPictureDimmed ? ScaleColour(kBodyGrey, 70) : kBodyGrey;
        // The three passes shade columns over the tall rectangle, then rows over the wide one,
        // then columns again over their overlap in its top and bottom triangles only. Each quarter
        // of the overlap so continues the shading of the strip it borders.
        PaintBody(left + q + h, q, cs - 2 * h - 2 * q + 1, body, 1, cs - 2 * q);
        PaintBody(left + q, q + h, cs - 2 * q + 1, body, 0, cs - 2 * h - 2 * q);
        PaintBody(left + q + h, q + h, cs - 2 * h - 2 * q + 1, body, 2, cs - 2 * h - 2 * q);
        for (int t = 0; t < 4; ++t) {
            // Picture 5 keeps all four marks red, picture 4 greys them all, and pictures 0 to 3
            // turn only their own direction's mark green.
            QRgb mark = kMarkRed;
            if (j == kCursorPictureDimmed) mark = kMarkGrey;
            else if (j < 4 && t == j) mark = kMarkGreen;
            PaintMark(j, t, mark);
        }
    }
    for (int j = 0; j <= 5; ++j)
        ClearOutsideMask(Bitmap_, QRect(j * cs, 0, cs, cs), QRect(6 * cs, 0, cs, cs));
}

void TCursor::PaintBody(int x, int y, int w, unsigned colour, int banding, int length) {
    // A cylinder-like light band one third in.
    const int f = banding == 0 ? length / 3 : w / 3;
    // f is where the light band lies, one third of the shaded extent, and n is the pixels after
    // it; a column pass of width 9 gives f = 3 and n = 6.
    const int n = (banding == 0 ? length : w) - f;
    if (f <= 0) return;
    auto lines = [&](int z, QRgb pen, bool secondHalfRule) {
        switch (banding) {
            case 0: PenLine(Bitmap_, x, y + z, x + w, y + z, pen); break;
            case 1: PenLine(Bitmap_, x + z, y, x + z, y + length, pen); break;
            // Banding 2 draws each column only down to depth z from the top and up by z from the
            // bottom, or length - z past half the width: triangles bounded by the square's
            // diagonals.
            default:
                if (!secondHalfRule) {
                    PenLine(Bitmap_, x + z, y, x + z, y + z, pen);
                    PenLine(Bitmap_, x + z, y + length - z, x + z, y + length, pen);
                } else if (z <= w / 2) {
                    PenLine(Bitmap_, x + z, y, x + z, y + z + 1, pen);
                    PenLine(Bitmap_, x + z, y + length - z, x + z, y + length, pen);
                } else {
                    PenLine(Bitmap_, x + z, y, x + z, y + length - z, pen);
                    PenLine(Bitmap_, x + z, y + z, x + z, y + length, pen);
                }
                break;
        }
    };
    // Toward the edge the shade falls from 100 to 40 percent: with f = 3, z = 3, 2, 1, 0 take 100,
    // 80, 60, 40.
    for (int i = 0; i <= f; ++i) lines(f - i, ScaleColour(colour, 100 - (i * 60) / f), false);
    // Past the band it falls again; with f = 3, l = 1 .. 5 take 87, 74, 60, 47, 34 (integer
    // division).
    for (int l = 1; l <= n - 1; ++l)
        lines(f + l, ScaleColour(colour, 100 - ((l * 80) / f) / 2), true);
}

// Type 0 .. 3 points the triangle east, north, west or south, and any other type draws south. The
// triangle lies in the q-wide margin outside the body, with its tip near the cell's edge.
void TCursor::PaintMark(int picture, int type, unsigned colour) {
    const int cs = CellSize_;
    const int L = picture * cs;
    const int q = cs / 4;
    const int half = cs / 2;
    for (int i = 1; i <= q - 1; ++i) {
        switch (type) {
            case 0: PenLine(Bitmap_, L + cs - i - 1, half - i, L + cs - i - 1, half + i, colour); break;
            case 1: PenLine(Bitmap_, L + half - i, i + 1, L + half + i, i + 1, colour); break;
            case 2: PenLine(Bitmap_, L + i + 1, half - i, L + i + 1, half + i, colour); break;
            default: PenLine(Bitmap_, L + half - i, cs - i - 2, L + half + i, cs - i - 2, colour); break;
        }
    }
    auto edge = [&](int percent, int x0, int y0, int x1, int y1) {
        PenLine(Bitmap_, x0, y0, x1, y1, ScaleColour(colour, percent));
    };
    // Bevel edges lit from the upper left: sides facing up or left are brightened (130, 150), and
    // those facing down or right are darkened (70, 80).
    switch (type) {
        case 0:
            edge(70, L + cs - 2, half, L + cs - q - 1, half + q - 1);
            edge(130, L + cs - 2, half - 1, L + cs - q - 1, half - q);
            edge(130, L + cs - q, half + q - 2, L + cs - q, half - q);
            break;
        case 1:
            edge(130, L + half, 1, L + half + q - 1, q);
            edge(70, L + half + q - 1, q, L + half - q + 1, q);
            edge(150, L + half, 1, L + half - q + 1, q);
            break;
        case 2:
            edge(70, L + 1, half, L + q, half + q - 1);
            edge(80, L + q, half + q - 1, L + q, half - q + 1);
            edge(150, L + 1, half, L + q, half - q + 1);
            break;
        default:
            edge(70, L + half, cs - 2, L + half + q - 1, cs - q - 1);
            edge(70, L + half, cs - 2, L + half - q + 1, cs - q - 1);
            edge(150, L + half + q - 1, cs - q - 1, L + half - q + 1, cs - q - 1);
            break;
    }
}

void TCursor::Draw(QPainter& canvas, int x, int y, int picture) const {
    if (Bitmap_.isNull() || picture < 0 || picture > 5) return;
    const int cs = CellSize_;
    // The bitmap is only painted in the constructor, so a cached copy never falls behind it.
    QImage& seeThrough = seeThrough_[static_cast<std::size_t>(picture)];
    if (seeThrough.isNull())
        seeThrough = MaskAsAlpha(Bitmap_, QRect(picture * cs, 0, cs, cs), QRect(kMaskCell * cs, 0, cs, cs));
    DrawSeeThrough(canvas, x, y, seeThrough);
}

}  // namespace quendle
