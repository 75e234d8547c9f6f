/*
 * Paints a crate into a double-width bitmap: wood goes on the left, and the mask on the right
 * starts white and turns black wherever a strip is painted. Planks run along the long side, with
 * bars across them at both ends and on each inner cell boundary; Draw merges the halves into one
 * alpha image on its first call.
 */
#include "pieces/chest.h"

#include <algorithm>

#include "pieces/colour.h"
#include "pieces/picture_containers.h"
#include "pieces/raster.h"
#include "pieces/sprite_limits.h"

namespace quendle {

namespace {
constexpr int kChestPictures = 5;
constexpr int kMarkPicture = 4;
}  // namespace

ChestMeasures ChestMeasuresFor(int cellSize) {
    ChestMeasures measures;
    // For cellSize 48: b = 2, m = 4, p = (48 - 8) / 4 = 10; below 48, b stays 1.
    measures.b = std::max(1, cellSize / 24);
    measures.m = 2 * measures.b;
    measures.p = (cellSize - 2 * measures.m) / 4;
    return measures;
}

std::vector<int> PlankWidths(int span, int m, int p) {
    std::vector<int> widths;
    if (p <= 0) return widths;
    for (int pos = m; pos < span - m;) {
        const int rest = span - m - pos;
        const int q = rest / p;
        const int r = rest % p;
        // Span 50, m 4, p 10: rest 42 has r 2 ≤ q 4, so 11, then 11, 10, 10. Span 48, p 12: rest
        // 40 has r 4 > q 3, so the first plank takes 16, then 12, 12.
        const int width = r == 0 ? p : (r <= q ? p + 1 : p + r);
        widths.push_back(width);
        pos += width;
    }
    return widths;
}

TChest::TChest(int cellSize, int width, int height, int style, SpriteRandom& random)
    : CellSize_(cellSize), Width_(width), Height_(height) {
    const int W = width * cellSize;
    const int H = height * cellSize;
    // These are raised to 1 only after W and H were taken from the raw sizes, so width 0 still
    // returns with a null Bitmap_ while Width() reports 1.
    Width_ = std::max(1, Width_);
    Height_ = std::max(1, Height_);
    if (cellSize < kMinPieceCellSize || W <= 0 || H <= 0) return;
    Bitmap_ = MakeBitmap(2 * W, H);

    const auto [b, m, p] = ChestMeasuresFor(cellSize);
    // This normalises negative styles too: -1 % 5 is -1, so s becomes 4.
    const int s = ((style % kChestPictures) + kChestPictures) % kChestPictures;
    const int along = 2 * s;      // grain along x
    const int across = 2 * s + 1; // grain along y

    // The mask starts white, so whatever no strip covers stays transparent; this includes the
    // m-by-m corners, since bars start at y = m and planks at x = m.
    FillRect(Bitmap_, W, 0, 2 * W, H, qRgb(255, 255, 255));
    FillRect(Bitmap_, 0, 0, W, H, qRgb(0, 0, 0));

    if (Width_ >= Height_) {
        int pos = m;
        for (int plank : PlankWidths(W, m, p)) {
            PaintStrip(pos, b, plank, H - m, across, random);
            pos += plank;
        }
        MaskBlack(W + m, b, 2 * W - m, H - b);
        PaintStrip(b, m, W - m, p, along, random);
        MaskBlack(W + b, m, 2 * W - b, m + p);
        for (int k = 1; k <= Height_ - 1; ++k) {
            // Each bar straddles its cell boundary, starting p / 2 above it, and overwrites the
            // planks beneath.
            const int y = k * cellSize - p / 2;
            PaintStrip(b, y, W - m, p, along, random);
            MaskBlack(W + b, y, 2 * W - b, y + p);
        }
        PaintStrip(b, H - p - m, W - m, p, along, random);
        MaskBlack(W + b, H - p - m, 2 * W - b, H - m);
    } else {
        int pos = m;
        for (int plank : PlankWidths(H, m, p)) {
            PaintStrip(b, pos, W - m, plank, along, random);
            pos += plank;
        }
        MaskBlack(W + b, m, 2 * W - b, H - m);
        PaintStrip(m, b, p, H - m, across, random);
        MaskBlack(W + m, b, W + m + p, H - b);
        for (int k = 1; k <= Width_ - 1; ++k) {
            const int x = k * cellSize - p / 2;
            PaintStrip(x, b, p, H - m, across, random);
            MaskBlack(W + x, b, W + x + p, H - b);
        }
        PaintStrip(W - p - m, b, p, H - m, across, random);
        MaskBlack(2 * W - p - m, b, 2 * W - m, H - b);
    }
}

void TChest::DecodeTexturesAhead(int style) {
    const int s = ((style % kChestPictures) + kChestPictures) % kChestPictures;
    TChestData::Instance().DecodeAhead(2 * s);
    TChestData::Instance().DecodeAhead(2 * s + 1);
}

void TChest::PaintStrip(int x, int y, int w, int h, int picture, SpriteRandom& random) {
    CopyRandomCrop(Bitmap_, x, y, w, h, TChestData::Instance().Picture(picture % kChestPictures),
                   random);
    // A raised board: lit from the top and left.
    for (int i = 0; i < w; ++i) {
        ShadePixel(Bitmap_, x + i, y, 150);
        ShadePixel(Bitmap_, x + i, y + h - 1, 50);
    }
    // Columns follow the rows, so each corner pixel is scaled twice, top-left by 150% then 130%,
    // and each step is clamped to 255.
    for (int i = 0; i < h; ++i) {
        ShadePixel(Bitmap_, x, y + i, 130);
        ShadePixel(Bitmap_, x + w - 1, y + i, 70);
    }
}

void TChest::MaskBlack(int x1, int y1, int x2, int y2) {
    FillRect(Bitmap_, x1, y1, x2, y2, qRgb(0, 0, 0));
}

void TChest::Draw(QPainter& canvas, int x, int y, bool marked) const {
    if (Bitmap_.isNull() || CellSize_ == 0) return;
    const int W = Bitmap_.width() / 2;
    const int H = Bitmap_.height();
    if (seeThrough_.isNull()) seeThrough_ = MaskAsAlpha(Bitmap_, QRect(0, 0, W, H), QRect(W, 0, W, H));
    DrawSeeThrough(canvas, x, y, seeThrough_);
    if (!marked) return;
    const int cs = CellSize_;
    // For cellSize 48, the mark fills x + 9 .. x + 32 and y + 13 .. y + 34.
    StretchInto(canvas, x + cs / 5, y + (2 * cs) / 7, x + (8 * cs) / 12, y + (5 * cs) / 7,
                TChestData::Instance().Picture(kMarkPicture));
}

}  // namespace quendle
