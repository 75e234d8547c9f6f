#pragma once
// The drawing primitives the piece pictures are built from. Rectangles are
// given by two corners, the second one just outside the area; pen lines leave
// out their end point. Everything is drawn without antialiasing, so pictures
// are exact and the same on every run.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <span>

#include "pieces/sprite_random.h"

namespace quendle {

// A new opaque 32-bit picture; a null image when a side is not positive.
QImage MakeBitmap(int width, int height);

// Fills x1 .. x2 - 1, y1 .. y2 - 1.
void FillRect(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);

// A one-pixel line from (x0, y0) towards (x1, y1), end point left out.
void PenLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);

// The ellipse inside x1 .. x2 - 1, y1 .. y2 - 1, filled and outlined in one colour.
void FillEllipse(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);

// A filled polygon with a one-pixel outline. Mask and image use the same call
// with the same points, so their pixels match.
void FillPolygon(QImage& image, std::span<const QPoint> points, QRgb pen, QRgb brush);

// Copies a w x h crop of `texture` to (x, y): the origin is drawn uniformly,
// x first, from the origins that keep the crop inside the texture. Where the
// texture is smaller than the crop, it repeats.
void CopyRandomCrop(QImage& target, int x, int y, int w, int h, const QImage& texture,
                    SpriteRandom& random);

// Stretches the whole picture into x1 .. x2 - 1, y1 .. y2 - 1 (nearest pixel).
void StretchInto(QPainter& painter, int x1, int y1, int x2, int y2, const QImage& picture);
void StretchInto(QImage& target, int x1, int y1, int x2, int y2, const QImage& picture);

// The image part of a masked sprite as one picture with the mask as alpha:
// opaque under black mask pixels, fully transparent under white ones.
// Drawn with DrawSeeThrough it gives exactly the pixels of the transparent
// copy (mask by bitwise AND, then image by bitwise OR) in one blended copy.
QImage MaskAsAlpha(const QImage& bitmap, const QRect& imageRect, const QRect& maskRect);

// Copies a picture made by MaskAsAlpha with its top-left corner at (x, y).
void DrawSeeThrough(QPainter& canvas, int x, int y, const QImage& picture);

// Copies an opaque bitmap 1:1 with its top-left corner at (x, y); a null
// bitmap (a cell too small to draw) copies nothing.
void DrawOpaque(QPainter& canvas, int x, int y, const QImage& bitmap);

// Makes the image black wherever the mask is white, so that the OR copy never
// lets a stray pixel of the image through the transparent parts.
void ClearOutsideMask(QImage& bitmap, const QRect& imageRect, const QRect& maskRect);

}  // namespace quendle
