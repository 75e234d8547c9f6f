#pragma once
// A square terrain tile: floor, water or destination; drawn opaque.

#include <QImage>
#include <QPainter>

#include "pieces/sprite_random.h"

namespace quendle {

class TDestination {
public:
    enum Kinds { kFloor = 0, kWater = 1, kDestinationTile = 2 };

    TDestination(int cellSize, int kind, SpriteRandom& random = SharedSpriteRandom());
    virtual ~TDestination() = default;
    TDestination(const TDestination&) = delete;
    TDestination& operator=(const TDestination&) = delete;
    // Has the textures of every kind decoded on the side (see PicturesAhead).
    static void DecodeTexturesAhead();

    void Draw(QPainter& canvas, int x, int y) const;

    int CellSize() const { return CellSize_; }
    int Kind() const { return Kind_; }
    const QImage& Bitmap() const { return Bitmap_; }

private:
    void PaintTile(int x, int y, int size, bool bevelled, SpriteRandom& random);

    int CellSize_;
    int Kind_;
    QImage Bitmap_;
};

// The destination's orange frame: width e, set in by d from the tile's edge.
struct DestinationFrame {
    int e = 0;
    int d = 0;
};
DestinationFrame DestinationFrameFor(int cellSize);

}  // namespace quendle
