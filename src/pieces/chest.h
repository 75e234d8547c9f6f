#pragma once
// A box (one cell) or a block (a rectangle of cells), drawn as a wooden crate
// with notched, transparent corners.

#include <QImage>
#include <QPainter>
#include <vector>

#include "pieces/sprite_random.h"

namespace quendle {

struct ChestMeasures {
    int b = 0;  // outer margin
    int m = 0;  // plank inset
    int p = 0;  // bar thickness and nominal plank width
};
ChestMeasures ChestMeasuresFor(int cellSize);

// Widths of the planks that fill m .. span - m: the remainder of the division
// goes one pixel at a time to the first planks, or whole to the last one when
// it exceeds the number of planks left. Empty when p is not positive.
std::vector<int> PlankWidths(int span, int m, int p);

class TChest {
public:
    // Style 0 boxes, 1 blocks. A Width or Height of 0 (a sunk block) gives an
    // empty bitmap.
    TChest(int cellSize, int width, int height, int style,
           SpriteRandom& random = SharedSpriteRandom());
    virtual ~TChest() = default;
    TChest(const TChest&) = delete;
    TChest& operator=(const TChest&) = delete;
    // Has the woods of `style` decoded on the side (see PicturesAhead).
    static void DecodeTexturesAhead(int style);

    // Copies the crate with its top-left corner at (x, y); `marked` adds the
    // destination mark of a box that stands on a destination.
    void Draw(QPainter& canvas, int x, int y, bool marked) const;

    int CellSize() const { return CellSize_; }
    int Width() const { return Width_; }
    int Height() const { return Height_; }
    // Image in the left half, mask (white transparent, black opaque) in the right.
    const QImage& Bitmap() const { return Bitmap_; }

private:
    void PaintStrip(int x, int y, int w, int h, int picture, SpriteRandom& random);
    void MaskBlack(int x1, int y1, int x2, int y2);

    int CellSize_;
    int Width_;
    int Height_;
    QImage Bitmap_;
    mutable QImage seeThrough_;  // the image with the mask as alpha, made at the first Draw
};

}  // namespace quendle
