/*
 * Paints one cell-sized tile per kind from the terrain pictures. Water is stretched whole; floor
 * is a random metal crop with a sunken bevel; destination is that bevelled crop under the orange
 * frame, with a second flat crop inset inside.
 */
#include "pieces/destination.h"

#include <algorithm>

#include "pieces/colour.h"
#include "pieces/picture_containers.h"
#include "pieces/raster.h"

namespace quendle {

namespace {
constexpr int kWaterPicture = 0;
constexpr int kFramePicture = 1;
constexpr int kMetalPicture = 2;
}  // namespace

DestinationFrame DestinationFrameFor(int cellSize) {
    // For cs = 30, e = 2 and d = 6.
    return {std::max(1, cellSize / 15), cellSize / 5};
}

TDestination::TDestination(int cellSize, int kind, SpriteRandom& random)
    : CellSize_(cellSize), Kind_(kind) {
    const int cs = cellSize;
    Bitmap_ = MakeBitmap(cs, cs);
    if (Bitmap_.isNull()) return;
    switch (kind) {
        case kWater:
            StretchInto(Bitmap_, 0, 0, cs, cs, TDestData::Instance().Picture(kWaterPicture));
            break;
        case kDestinationTile: {
            PaintTile(0, 0, cs, true, random);
            const auto [e, d] = DestinationFrameFor(cs);
            // For cs = 30 the frame spans 6 .. 24 and the inner crop 8 .. 22, leaving a 2-pixel
            // ring of frame.
            StretchInto(Bitmap_, d, d, cs - d, cs - d, TDestData::Instance().Picture(kFramePicture));
            PaintTile(e + d, e + d, cs - 2 * e - 2 * d, false, random);
            break;
        }
        default:
            PaintTile(0, 0, cs, true, random);
            break;
    }
}

void TDestination::DecodeTexturesAhead() {
    // Listed in the order the terrain constructors first ask for them: destination tile (metal,
    // frame), then floors, then water.
    for (const int picture : {kMetalPicture, kFramePicture, kWaterPicture}) TDestData::Instance().DecodeAhead(picture);
}

void TDestination::PaintTile(int x, int y, int size, bool bevelled, SpriteRandom& random) {
    CopyRandomCrop(Bitmap_, x, y, size, size, TDestData::Instance().Picture(kMetalPicture), random);
    if (!bevelled) return;
    // A sunken tile: dark at the top and left, bright at the bottom and right.
    for (int i = 0; i < size; ++i) {
        ShadePixel(Bitmap_, x + i, y, 50);
        ShadePixel(Bitmap_, x + i, y + size - 1, 150);
    }
    // Columns come after rows, so each corner is scaled twice: the top-left pixel to 50 and then
    // 70 percent.
    for (int i = 0; i < size; ++i) {
        ShadePixel(Bitmap_, x, y + i, 70);
        ShadePixel(Bitmap_, x + size - 1, y + i, 130);
    }
}

void TDestination::Draw(QPainter& canvas, int x, int y) const { DrawOpaque(canvas, x, y, Bitmap_); }

}  // namespace quendle
