// Button faces: bevelled glossy tiles carrying a pictogram, in the two
// coloured states (at rest, under the mouse) and a grey disabled state.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <functional>

namespace quendle::art {

enum class FaceState { Rest, Hot, Disabled };

constexpr int kFaceSize = 50;

// Every face takes a scale: 1 draws it at its own size, 2 at twice the
// pixels for screens with a device pixel ratio above 1 (drawn, not enlarged).

// 50 x 50; 24-bit for the coloured faces, 256-colour grey for Disabled.
QImage ButtonFace(QColor base, const QPainterPath& pictogram, FaceState state, int scale = 1);

// A face whose inside is painted by the caller (the flag buttons), inside
// the same frame and gloss as the pictogram faces.
QImage PaintedFace(QColor base, const std::function<void(QPainter&)>& paint, FaceState state, int scale = 1);

// The small level arrow faces (17 x 13), pointing up or down.
QImage LevelArrowFace(bool up, FaceState state, int scale = 1);

// The faces that jump to the next or previous unsolved level (25 x 25).
QImage UnsolvedFace(bool up, FaceState state, int scale = 1);

}  // namespace quendle::art
