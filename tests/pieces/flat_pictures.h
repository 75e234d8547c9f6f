#pragma once
// Texture pictures of flat colours, so that every pixel of a sprite can be
// predicted, and random sources whose crops are known.

#include <QImage>
#include <QRgb>
#include <vector>

#include "pieces/sprite_random.h"

namespace quendle::test {

// Colours of the flat pictures, one per role.
inline constexpr QRgb kBarWood = 0xffc08040;    // chest 0: box bars (grain along x)
inline constexpr QRgb kPlankWood = 0xff806020;  // chest 1: box planks (grain along y)
inline constexpr QRgb kBlockAlong = 0xff902010; // chest 2
inline constexpr QRgb kBlockAcross = 0xff601008;// chest 3
inline constexpr QRgb kMark = 0xff10e0f0;       // chest 4: the destination mark
inline constexpr QRgb kWater = 0xff1040c0;      // dest 0
inline constexpr QRgb kOrange = 0xfff08010;     // dest 1
inline constexpr QRgb kMetal = 0xff808080;      // dest 2
QRgb PyramidColour(int texture);                 // pyra 0 .. 5

QImage FlatPicture(int width, int height, QRgb colour);

// Installs flat pictures of the real sizes into the three containers.
void InstallFlatPictures();

// Always the lowest origin; remembers every range it was asked for.
class RecordingRandom final : public SpriteRandom {
public:
    int Below(int n) override {
        asked.push_back(n);
        return next < static_cast<int>(answers.size()) && answers[next] < n ? answers[next++] : 0;
    }
    std::vector<int> asked;
    std::vector<int> answers;  // given out in order while they fit
    int next = 0;
};

// A canvas of one colour.
QImage CanvasOf(int width, int height, QRgb colour);

}  // namespace quendle::test
