// The texture pictures that the piece sprites cut their crops from: woods,
// the destination mark, water, the orange frame, brushed metal and stones.
#pragma once

#include <QImage>

namespace quendle::art {

QImage LightWoodAlongX();     // 960 x 70, 24-bit
QImage LightWoodAlongY();     // 70 x 960, 24-bit
QImage RedWoodAlongX();       // 1000 x 70, 256 colours
QImage RedWoodAlongY();       // 70 x 1000, 256 colours
QImage DestinationMark();     // 90 x 70, 24-bit
QImage Water();               // 200 x 200, 24-bit, repeats seamlessly
QImage OrangeFrame();         // 90 x 90, 24-bit
QImage BrushedMetal();        // 414 x 334, 256 colours
QImage Granite();             // 250 x 167
QImage Sandstone();           // 200 x 150
QImage Malachite();           // 250 x 205
QImage Amber();               // 250 x 167
QImage BlackMarble();         // 200 x 150
QImage Amethyst();            // 200 x 150

}  // namespace quendle::art
