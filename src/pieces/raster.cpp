/*
 * Draws the pixel primitives sprites are built from, on 32-bit images with half-open rectangles,
 * writing every pixel opaque. Fills, lines and texture crops write scanlines directly, while
 * ellipses, polygons and stretches go through a QPainter without antialiasing. Masked sprites keep
 * image and mask in one bitmap: ClearOutsideMask blackens the image under white mask pixels,
 * MaskAsAlpha turns the pair into an alpha picture for DrawSeeThrough, and DrawOpaque copies solid
 * bitmaps.
 */
#include "pieces/raster.h"

#include <cstdlib>
#include <vector>

namespace quendle {

QImage MakeBitmap(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    QImage image(width, height, QImage::Format_RGB32);
    // Filled black so no pixel is undefined before a crop or fill writes it.
    image.fill(qRgb(0, 0, 0));
    return image;
}

void FillRect(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
    if (image.isNull()) return;
    // The corners become an inclusive QRect clipped to the image: x1 = 2, x2 = 5 fills columns 2,
    // 3 and 4, and parts off the image are dropped.
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) line[x] = colour | 0xff000000u;
    }
}

void PenLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // The loop stops on reaching the end point before plotting it, so equal points plot nothing;
    // (0, 0) to (3, 1) plots (0, 0), (1, 0) and (2, 1).
    while (x0 != x1 || y0 != y1) {
        // Pixels off the image are skipped without ending the line.
        if (image.valid(x0, y0)) image.setPixel(x0, y0, colour | 0xff000000u);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void FillEllipse(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
    // The painter ends when it leaves scope, so the image holds the ellipse on return.
    if (image.isNull() || x2 <= x1 || y2 <= y1) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(colour), 0));
    painter.setBrush(QColor(colour));
    // A cosmetic pen covers the rectangle's right and bottom edge too.
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void FillPolygon(QImage& image, std::span<const QPoint> points, QRgb pen, QRgb brush) {
    if (image.isNull() || points.empty()) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a cosmetic pen, which draws the one-pixel outline.
    painter.setPen(QPen(QColor(pen), 0));
    painter.setBrush(QColor(brush));
    painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void CopyRandomCrop(QImage& target, int x, int y, int w, int h, const QImage& texture,
                    SpriteRandom& random) {
    if (w <= 0 || h <= 0) return;
    // Both draws come before the null checks, so each call with a positive size takes two values;
    // Below gives 0 when the texture is not larger than the crop. A 200-wide texture with w = 40
    // gives rx in 0 .. 159, so column rx + 39 stays inside.
    const int rx = random.Below(texture.width() - w);
    const int ry = random.Below(texture.height() - h);
    if (texture.isNull() || target.isNull()) return;
    // Converted to RGB32 so each scanline can be read as QRgb values.
    const QImage source = texture.format() == QImage::Format_RGB32
                              ? texture
                              : texture.convertToFormat(QImage::Format_RGB32);
    const int tw = source.width();
    const int th = source.height();
    for (int j = 0; j < h; ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= target.height()) continue;
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine((ry + j) % th));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(ty));
        for (int i = 0; i < w; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= target.width()) continue;
            to[tx] = from[(rx + i) % tw] | 0xff000000u;
        }
    }
}

void StretchInto(QPainter& painter, int x1, int y1, int x2, int y2, const QImage& picture) {
    if (picture.isNull() || x2 <= x1 || y2 <= y1) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Source mode replaces the target pixels instead of blending them, and save/restore hands the
    // caller's painter state back.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), picture);
    painter.restore();
}

void StretchInto(QImage& target, int x1, int y1, int x2, int y2, const QImage& picture) {
    if (target.isNull()) return;
    QPainter painter(&target);
    StretchInto(painter, x1, y1, x2, y2, picture);
}

void ClearOutsideMask(QImage& bitmap, const QRect& imageRect, const QRect& maskRect) {
    const QRect inside = bitmap.rect();
    const QRgb white = qRgb(255, 255, 255) & 0xffffffu;
    for (int j = 0; j < imageRect.height(); ++j) {
        const int my = maskRect.top() + j;
        const int iy = imageRect.top() + j;
        if (my < 0 || my >= inside.height() || iy < 0 || iy >= inside.height()) continue;
        // Taking the writable line first means the mask line read next comes from the same,
        // already detached, data.
        auto* image = reinterpret_cast<QRgb*>(bitmap.scanLine(iy));  // detaches first
        const auto* mask = reinterpret_cast<const QRgb*>(bitmap.constScanLine(my));
        for (int i = 0; i < imageRect.width(); ++i) {
            const int mx = maskRect.left() + i;
            const int ix = imageRect.left() + i;
            if (mx < 0 || mx >= inside.width() || ix < 0 || ix >= inside.width()) continue;
            // Only pure white counts, whatever the alpha byte; rows and columns off the bitmap on
            // either side are skipped.
            if ((mask[mx] & 0xffffffu) == white) image[ix] = qRgb(0, 0, 0);
        }
    }
}

QImage MaskAsAlpha(const QImage& bitmap, const QRect& imageRect, const QRect& maskRect) {
    if (bitmap.isNull() || imageRect.isEmpty()) return {};
    // Premultiplied storage is exact here, as every pixel ends fully opaque or fully transparent.
    QImage picture(imageRect.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QRgb white = qRgb(255, 255, 255) & 0xffffffu;
    for (int j = 0; j < imageRect.height(); ++j) {
        const int iy = imageRect.top() + j;
        const int my = maskRect.top() + j;
        if (iy < 0 || iy >= bitmap.height() || my < 0 || my >= bitmap.height()) continue;
        const auto* image = reinterpret_cast<const QRgb*>(bitmap.constScanLine(iy));
        const auto* mask = reinterpret_cast<const QRgb*>(bitmap.constScanLine(my));
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(j));
        for (int i = 0; i < imageRect.width(); ++i) {
            const int ix = imageRect.left() + i;
            const int mx = maskRect.left() + i;
            if (ix < 0 || ix >= bitmap.width() || mx < 0 || mx >= bitmap.width()) continue;
            // Sprite masks are pure black and white: black shows the image,
            // white the target.
            if ((mask[mx] & 0xffffffu) != white) out[i] = image[ix] | 0xff000000u;
        }
    }
    return picture;
}

void DrawSeeThrough(QPainter& canvas, int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    canvas.save();
    // SourceOver lets the transparent pixels keep the canvas below; the caller's mode is restored
    // afterwards.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.drawImage(QPoint(x, y), picture);
    canvas.restore();
}

void DrawOpaque(QPainter& canvas, int x, int y, const QImage& bitmap) {
    if (bitmap.isNull()) return;
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    canvas.drawImage(QPoint(x, y), bitmap);
    canvas.restore();
}

}  // namespace quendle
