// The background sheet: six bands of two 100 x 100 tiles, the left tile a
// seamless pattern, the right tile the same pattern darker.
#pragma once

#include <QImage>

namespace quendle::art {

constexpr int kTile = 100;
constexpr int kBands = 6;
constexpr int kDarkTilePercent = 55;

QImage BackgroundTile(int band);  // kTile x kTile, 24-bit, periodic
QImage BackgroundSheet();         // 200 x 600, 24-bit

}  // namespace quendle::art
