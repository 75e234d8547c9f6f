/*
 * Writes a mono PCM WAVE file in memory: a RIFF header, a 16-byte format chunk, and one data chunk
 * holding the clamped samples as 8-bit unsigned or 16-bit signed little-endian values.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace quendle::sounds {
namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Little-endian, low byte first; Put32 writes its low half first to keep the same order.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(const Signal& signal, int rate, int bits) {
    if (bits != 8 && bits != 16) throw std::invalid_argument("a wave has 8 or 16 bits per sample");
    const auto bytes_per_sample = static_cast<std::uint32_t>(bits / 8);
    // Mono, so one sample frame is one sample.
    const auto data_size = static_cast<std::uint32_t>(signal.size()) * bytes_per_sample;

    std::vector<std::uint8_t> out;
    out.reserve(44 + data_size + 1);
    PutText(out, "RIFF");
    // 36 covers the WAVE tag, the format chunk with its 8-byte header and 16 bytes, and the data
    // chunk header. For example, 25 bytes of 8-bit data plus one pad byte give 62.
    Put32(out, 36 + data_size + (data_size & 1));
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Byte rate, then block alignment; both count one channel.
    Put32(out, static_cast<std::uint32_t>(rate) * bytes_per_sample);
    Put16(out, bytes_per_sample);
    Put16(out, static_cast<std::uint32_t>(bits));
    PutText(out, "data");
    Put32(out, data_size);
    for (double x : signal) {
        const double clipped = std::clamp(x, -1.0, 1.0);
        if (bits == 8) {
            // 8-bit samples are unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes
            // 255.
            out.push_back(static_cast<std::uint8_t>(128 + std::lround(clipped * 127.0)));
        } else {
            // 16-bit samples are signed, from -32767 to 32767, and are written low byte first.
            const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
            Put16(out, static_cast<std::uint16_t>(value));
        }
    }
    // Only 8-bit data with an odd number of samples needs the pad byte.
    if (data_size & 1) out.push_back(0);  // chunks are padded to an even length
    return out;
}

}  // namespace quendle::sounds
