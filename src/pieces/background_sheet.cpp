/*
 * Checks a background sheet by its pixel size alone, and paints a flat one in the same layout,
 * using BackgroundTile and ShadowTile to place each band's two tiles.
 */
#include "pieces/background_sheet.h"

#include <array>

#include "pieces/board_layout.h"
#include "pieces/colour.h"
#include "pieces/raster.h"

namespace quendle {

bool IsBackgroundSheet(const QImage& sheet) {
    return sheet.width() == kBackgroundSheetWidth && sheet.height() == kBackgroundSheetHeight;
}

QImage MakePlainBackgroundSheet() {
    static constexpr std::array<QRgb, kBackgroundCount> kBands = {
        0xff3a4a5c, 0xff4c3a2e, 0xff2e4c3a, 0xff4a3a5c, 0xff5c5a3a, 0xff3a3a3a,
    };
    QImage sheet = MakeBitmap(kBackgroundSheetWidth, kBackgroundSheetHeight);
    for (int n = 0; n < kBackgroundCount; ++n) {
        const QRect tile = BackgroundTile(n);
        const QRect dark = ShadowTile(n);
        // QRect's right() and bottom() are the last pixels inside, so +1 turns them into the
        // exclusive ends FillRect takes.
        FillRect(sheet, tile.left(), tile.top(), tile.right() + 1, tile.bottom() + 1, kBands[n]);
        FillRect(sheet, dark.left(), dark.top(), dark.right() + 1, dark.bottom() + 1,
                 ScaleColour(kBands[n], 50));
    }
    return sheet;
}

}  // namespace quendle
