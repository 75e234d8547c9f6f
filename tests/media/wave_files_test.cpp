// The eight sound effects as the build writes them: the format and length
// the game's wave list expects, quiet ends, a sane loudness, and files that
// match what the tool makes now.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound_effects.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One row of the expected list: the sound number, the file name under sounds/, the sample rate,
// the bit depth and the length in seconds.
struct ExpectedWave {
    int number;
    const char* file;
    int rate;
    int bits;
    double seconds;
};

// The game's wave list, by sound number.
const ExpectedWave kWaves[] = {
    {1, "solved.wav", 11025, 8, 2.30},
    {2, "step.wav", 22050, 16, 0.03},
    {3, "turn.wav", 11025, 8, 0.23},
    {4, "push.wav", 22050, 16, 0.18},
    {5, "push-destination.wav", 11025, 16, 0.18},
    {6, "block.wav", 44100, 16, 0.23},
    {7, "sink.wav", 11025, 16, 0.51},
    {8, "refused.wav", 22050, 16, 0.19},
};

// Gives an empty vector when the file cannot be opened, which the format test reports as missing.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads `size` bytes at `at` as a little-endian unsigned number, starting from the highest byte;
// for example, 0x44 0xAC 0x00 0x00 gives 0xAC44 = 44100. at() throws std::out_of_range if it goes
// past the end.
std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

std::string Tag(const Bytes& b, std::size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); }

struct ParsedWave {
    int format = 0, channels = 0, rate = 0, bits = 0, block_align = 0;
    std::vector<double> samples;  // -1 .. 1
};

// Walks the RIFF chunks as any wave reader would, without trusting the order.
ParsedWave Parse(const Bytes& b) {
    ParsedWave w;
    // 44 bytes is the smallest canonical wave: a 12-byte RIFF header, a 24-byte fmt chunk and an
    // 8-byte data header.
    EXPECT_GE(b.size(), 44u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    EXPECT_EQ(Tag(b, 8), "WAVE");
    // The RIFF size counts every byte after the first 8.
    EXPECT_EQ(Le(b, 4, 4) + 8, b.size()) << "RIFF size";
    bool have_format = false, have_data = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = Tag(b, at);
        const std::size_t size = Le(b, at + 4, 4);
        EXPECT_LE(at + 8 + size, b.size()) << "chunk " << id << " runs past the end";
        if (id == "fmt ") {
            have_format = true;
            w.format = static_cast<int>(Le(b, at + 8, 2));
            w.channels = static_cast<int>(Le(b, at + 10, 2));
            w.rate = static_cast<int>(Le(b, at + 12, 4));
            // The byte rate must equal rate times block align, for example 22050 * 2 = 44100 for
            // 16-bit mono.
            EXPECT_EQ(Le(b, at + 16, 4), Le(b, at + 12, 4) * Le(b, at + 20, 2)) << "byte rate";
            w.block_align = static_cast<int>(Le(b, at + 20, 2));
            w.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data") {
            have_data = true;
            // Only two depths are decoded: 8 bits reads single bytes, and any other depth reads
            // 16-bit pairs.
            const std::size_t step = w.bits == 8 ? 1 : 2;
            for (std::size_t i = 0; i + step <= size; i += step) {
                if (w.bits == 8) {
                    // 8-bit samples are unsigned and centred on 128, so 0 maps to -1.0, 128 to 0
                    // and 255 to about 0.992.
                    w.samples.push_back((static_cast<int>(b[at + 8 + i]) - 128) / 128.0);
                } else {
                    const auto v = static_cast<std::int16_t>(Le(b, at + 8 + i, 2));
                    // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.
                    w.samples.push_back(v / 32768.0);
                }
            }
        }
        // A chunk of odd size is followed by one pad byte that its size does not count; a 7-byte
        // chunk advances the walk by 8 + 7 + 1 = 16.
        at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(have_format);
    EXPECT_TRUE(have_data);
    return w;
}

class WaveFileTest : public testing::TestWithParam<ExpectedWave> {
protected:
    // Each parameter row reads its own built file from the game folder's sounds directory.
    Bytes bytes_ = ReadBytes(std::string(QUENDLE_GAME_DIR) + "/sounds/" + GetParam().file);
};

TEST_P(WaveFileTest, IsUncompressedMonoPcmOfTheListedRateDepthAndLength) {
    const ExpectedWave& e = GetParam();
    ASSERT_FALSE(bytes_.empty()) << e.file << " is missing";
    const ParsedWave w = Parse(bytes_);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, e.rate);
    EXPECT_EQ(w.bits, e.bits);
    // For mono, block align is the bytes per sample: 1 at 8 bits and 2 at 16. The length check
    // then allows half a sample either way: 0.03 s at 22050 Hz is 661.5, so 661 or 662 samples
    // pass, and the 1e-9 absorbs rounding in the product.
    EXPECT_EQ(w.block_align, e.bits / 8);
    // The listed length to the nearest sample.
    EXPECT_LE(std::abs(static_cast<double>(w.samples.size()) - e.seconds * e.rate), 0.5 + 1e-9)
        << w.samples.size() << " samples";
}

TEST_P(WaveFileTest, StartsAndEndsSilentAndFadesAtBothEnds) {
    const ParsedWave w = Parse(bytes_);
    ASSERT_GT(w.samples.size(), 100u);
    // The projection compares absolute values but returns the sample itself, which may be
    // negative; that is why the uses below take abs(peak).
    const double peak = std::ranges::max(w.samples, {}, [](double x) { return std::abs(x); });
    EXPECT_EQ(w.samples.front(), 0.0);
    EXPECT_EQ(w.samples.back(), 0.0);
    // No step at either edge: the first and last millisecond stay below half the peak.
    const auto edge = static_cast<std::size_t>(w.rate / 1000);
    for (std::size_t i = 0; i < edge; ++i) {
        EXPECT_LE(std::abs(w.samples[i]), 0.5 * std::abs(peak)) << "sample " << i;
        EXPECT_LE(std::abs(w.samples[w.samples.size() - 1 - i]), 0.5 * std::abs(peak)) << "sample from end " << i;
    }
}

TEST_P(WaveFileTest, PeakIsAudibleButLeavesHeadroom) {
    const ParsedWave w = Parse(bytes_);
    double peak = 0;
    for (double x : w.samples) peak = std::max(peak, std::abs(x));
    // The peak must lie between 0.2 and 0.8 of full scale.
    EXPECT_GE(peak, 0.2);
    EXPECT_LE(peak, 0.8);
}

TEST_P(WaveFileTest, MatchesAFreshRenderingOfItsEffect) {
    const auto& effects = quendle::sounds::SoundEffects();
    const auto effect = std::ranges::find_if(effects, [&](const auto& x) { return x.file == GetParam().file; });
    ASSERT_NE(effect, effects.end());
    EXPECT_EQ(effect->number, GetParam().number);
    const Bytes first = quendle::sounds::RenderWave(*effect);
    // The effect is rendered twice so that a rendering which changes from call to call fails
    // before the comparison with the built file.
    EXPECT_EQ(first, quendle::sounds::RenderWave(*effect)) << "rendering is not repeatable";
    EXPECT_EQ(first, bytes_) << "the built file differs from the effect's rendering";
}

INSTANTIATE_TEST_SUITE_P(SoundEffects, WaveFileTest, testing::ValuesIn(kWaves),
                         [](const testing::TestParamInfo<ExpectedWave>& param_info) {
                             // The name comes from the number and the file stem, with
                             // non-alphanumeric characters replaced by underscores:
                             // "push-destination.wav" becomes "Sound5_push_destination".
                             std::string name = "Sound" + std::to_string(param_info.param.number) + "_";
                             for (const char* c = param_info.param.file; *c && *c != '.'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(SoundEffects, TableHoldsEachNumberOnceInOrder) {
    const auto& effects = quendle::sounds::SoundEffects();
    // Entry i must have number i + 1, so the numbers run 1, 2, 3 and so on with no gap or repeat.
    for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(effects[i].number, static_cast<int>(i) + 1);
}

}  // namespace
