#pragma once
// Encodes a signal as an uncompressed PCM mono RIFF wave: 8-bit samples are
// unsigned around 128, 16-bit samples signed little-endian.

#include <cstdint>
#include <vector>

#include "synth.h"

namespace quendle::sounds {

// Samples outside -1 .. 1 are clipped. Throws std::invalid_argument for a
// bit depth other than 8 or 16.
std::vector<std::uint8_t> EncodeWave(const Signal& signal, int rate, int bits);

}  // namespace quendle::sounds
