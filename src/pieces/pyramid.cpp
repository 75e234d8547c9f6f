/*
 * Builds one opaque cell-sized sprite for a solid obstacle by copying a random crop of one of six
 * stone pictures, and shades four sloped borders only for style 1; Draw then copies it unchanged.
 */
#include "pieces/pyramid.h"

#include "pieces/colour.h"
#include "pieces/picture_containers.h"
#include "pieces/raster.h"

namespace quendle {

namespace {
constexpr int kPyramidPictures = 6;
int NonNegativeMod(int value, int n) { return ((value % n) + n) % n; }
}  // namespace

// Selector 113 gives style 113 mod 16 = 1 and texture 7 mod 6 = 1; DecodeTextureAhead derives the
// texture the same way, so it decodes the picture read here.
TPyramid::TPyramid(int cellSize, int selector, SpriteRandom& random)
    : CellSize_(cellSize),
      Style_(NonNegativeMod(selector, 16)),
      Texture_(NonNegativeMod(selector / 16, kPyramidPictures)) {
    const int cs = cellSize;
    Bitmap_ = MakeBitmap(cs, cs);
    // A cell size of zero or less leaves a null bitmap, which Draw skips.
    if (Bitmap_.isNull()) return;
    CopyRandomCrop(Bitmap_, 0, 0, cs, cs, TPyraData::Instance().Picture(Texture_), random);
    if (Style_ != 1) return;
    // Four sloped faces lit from the top and left around a flat top.
    const int d = cs / 4;
    // Ring i lies i pixels in from each edge; cs = 20 gives d = 5, six rings and an unshaded 8 x 8
    // top, and each corner pixel gets two ShadePixel calls.
    for (int i = 0; i <= d; ++i) {
        for (int j = i; j <= cs - 1 - i; ++j) {
            ShadePixel(Bitmap_, j, i, 150);
            ShadePixel(Bitmap_, i, j, 110);
            ShadePixel(Bitmap_, j, cs - 1 - i, 60);
            ShadePixel(Bitmap_, cs - 1 - i, j, 80);
        }
    }
}

void TPyramid::Draw(QPainter& canvas, int x, int y) const { DrawOpaque(canvas, x, y, Bitmap_); }

void TPyramid::DecodeTextureAhead(int selector) {
    TPyraData::Instance().DecodeAhead(NonNegativeMod(selector / 16, kPyramidPictures));
}

}  // namespace quendle
