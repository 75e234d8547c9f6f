#pragma once
// The sheet of play-field backgrounds: 200 x 600 pixels, six bands of two
// 100 x 100 tiles (background, and its darker version for shadows).

#include <QImage>

namespace quendle {

inline constexpr int kBackgroundSheetWidth = 200;
inline constexpr int kBackgroundSheetHeight = 600;

bool IsBackgroundSheet(const QImage& sheet);

// A plain sheet for when the real one is not there: one flat colour per band,
// the shadow tile at half brightness.
QImage MakePlainBackgroundSheet();

}  // namespace quendle
