// Pictures of the dialogs: panel backgrounds, the language buttons, the
// emblem beside the dialogs' panels, and the application icon.
#pragma once

#include <QImage>

#include "faces.h"

namespace quendle::art {

constexpr int kPanelTile = 128;

// A scale of 2 draws the same picture at twice the pixels, for screens with
// a device pixel ratio above 1.

QImage OuterPanel(int scale = 1);  // kPanelTile square, 24-bit, repeats seamlessly
QImage InnerPanel(int scale = 1);  // kPanelTile square, 24-bit, repeats seamlessly

QImage GermanFlagsFace(FaceState state, int scale = 1);   // Germany, Austria, Switzerland
QImage EnglishFlagsFace(FaceState state, int scale = 1);  // United States, United Kingdom

// 105 x 77 picture; pure fuchsia (255, 0, 255) marks where it is transparent.
QImage Emblem(int scale = 1);

// Square icon with transparency, any size.
QImage AppIcon(int size);

}  // namespace quendle::art
