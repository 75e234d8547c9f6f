#pragma once
// A square solid obstacle: a truncated pyramid cut from a stone texture.

#include <QImage>
#include <QPainter>

#include "pieces/sprite_random.h"

namespace quendle {

class TPyramid {
public:
    // Selector = texture number * 16 + style; the board passes LevelNumber * 16 + 1.
    TPyramid(int cellSize, int selector, SpriteRandom& random = SharedSpriteRandom());
    virtual ~TPyramid() = default;
    TPyramid(const TPyramid&) = delete;
    TPyramid& operator=(const TPyramid&) = delete;
    // Has the texture of `selector` decoded on the side (see PicturesAhead).
    static void DecodeTextureAhead(int selector);

    void Draw(QPainter& canvas, int x, int y) const;

    int CellSize() const { return CellSize_; }
    int Style() const { return Style_; }
    int Texture() const { return Texture_; }
    const QImage& Bitmap() const { return Bitmap_; }

private:
    int CellSize_;
    int Style_;
    int Texture_;
    QImage Bitmap_;
};

}  // namespace quendle
