#pragma once
// The game's eight sound effects, in the order of their sound numbers, with
// the sample rate, bit depth and length that the game's wave list expects.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "synth.h"

namespace quendle::sounds {

struct SoundEffect {
    int number;              // the number the game plays it by, 1 .. 8
    std::string_view file;   // file name in the folder "sounds"
    int rate;                // samples per second
    int bits;                // 8 or 16
    int milliseconds;        // length
    std::string_view event;  // when the game plays it
    Signal (*make)(double rate, std::size_t samples);
};

const std::array<SoundEffect, 8>& SoundEffects();

// Length in samples: the listed length rounded to the nearest sample.
std::size_t SampleCount(const SoundEffect& effect);

Signal Render(const SoundEffect& effect);
std::vector<std::uint8_t> RenderWave(const SoundEffect& effect);

}  // namespace quendle::sounds
