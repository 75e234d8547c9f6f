// Pictures of the dialogs: panel backgrounds, the language buttons, the
// emblem beside the dialogs' panels, and the application icon.
#pragma once

#include <QImage>

#include "faces.h"

namespace quendle::art {

constexpr int kPanelTile = 128;

QImage OuterPanel();  // kPanelTile square, 24-bit, repeats seamlessly
QImage InnerPanel();  // kPanelTile square, 24-bit, repeats seamlessly

QImage GermanFlagsFace(FaceState state);   // Germany, Austria, Switzerland
QImage EnglishFlagsFace(FaceState state);  // United States, United Kingdom

// 105 x 77 picture; pure fuchsia (255, 0, 255) marks where it is transparent.
QImage Emblem();

// Square icon with transparency, any size.
QImage AppIcon(int size);

}  // namespace quendle::art
