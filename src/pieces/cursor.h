#pragma once
// The player's figure: a shaded grey body with cut corners and four
// triangular direction marks, in six pictures that share one mask.

#include <QImage>
#include <QPainter>
#include <array>

namespace quendle {

// Pictures: 0 .. 3 facing east, north, west, south (that mark green);
// 4 a figure that is not the current one; 5 the current figure at rest.
inline constexpr int kCursorPictureDimmed = 4;
inline constexpr int kCursorPictureCurrent = 5;

class TCursor {
public:
    explicit TCursor(int cellSize);
    virtual ~TCursor() = default;
    TCursor(const TCursor&) = delete;
    TCursor& operator=(const TCursor&) = delete;

    // (x, y) is the top-left pixel of the figure's cell; picture 0 .. 5.
    void Draw(QPainter& canvas, int x, int y, int picture) const;

    int CellSize() const { return CellSize_; }
    // Cells 0 .. 5 the pictures, cell 6 the mask.
    const QImage& Bitmap() const { return Bitmap_; }

private:
    void PaintBody(int x, int y, int w, unsigned colour, int banding, int length);
    void PaintMark(int picture, int type, unsigned colour);

    int CellSize_;
    QImage Bitmap_;
    // Each picture with the mask as alpha, made when first drawn.
    mutable std::array<QImage, 6> seeThrough_;
};

}  // namespace quendle
