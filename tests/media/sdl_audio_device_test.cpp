// The game's sound device on SDL2_mixer, heard through SDL's disk audio
// driver, which writes what the mixer plays to a file (16-bit stereo): a
// played wave really sounds, switched-off sound does not, a new sound cuts
// off the old one, the background music sounds, and a machine without any
// audio device, or without SDL or its mixer, plays silently.

#include "media/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "media/background_music.h"
#include "media/game_sounds.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kBytesPerSecond = 44100 * 4;

class DiskAudioTest : public testing::Test {
protected:
    // Realtime pacing lets the test play two sounds one after the other
    // before the driver has rendered much; otherwise it renders at full speed.
    void Open(bool realtime = false) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", raw_.c_str(), 1);
        if (realtime) {
            unsetenv("SDL_DISKAUDIODELAY");
        } else {
            setenv("SDL_DISKAUDIODELAY", "0", 1);
        }
        device_ = std::make_unique<SdlAudioDevice>();
        ASSERT_TRUE(device_->HasWaveOutput()) << device_->Problem();
        sounds_ = std::make_unique<GameSounds>(*device_);
        EXPECT_TRUE(sounds_->Load(fs::path(QUENDLE_GAME_DIR) / "sounds").empty());
    }
    void TearDown() override {
        sounds_.reset();
        device_.reset();
        fs::remove(raw_);
    }

    std::uintmax_t Written() const {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(raw_, error);
        return error ? 0 : size / 4 * 4;
    }
    // Waits until `seconds` more of sound were written after `from`, then
    // closes the device and returns the samples from `from` on.
    std::vector<std::int16_t> Record(std::uintmax_t from, double seconds) {
        const auto wanted = from + static_cast<std::uintmax_t>(seconds * kBytesPerSecond);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Written() < wanted && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sounds_.reset();
        device_.reset();
        std::ifstream in(raw_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                                   (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
        return samples;
    }
    static int Peak(const std::vector<std::int16_t>& samples, std::size_t begin = 0, std::size_t end = SIZE_MAX) {
        int peak = 0;
        for (std::size_t i = begin; i < std::min(end, samples.size()); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    }

    fs::path raw_ = fs::temp_directory_path() / ("quendle-disk-audio-" + std::to_string(getpid()) + ".raw");
    std::unique_ptr<SdlAudioDevice> device_;
    std::unique_ptr<GameSounds> sounds_;
};

// Tails and silence leave a few units of noise; the effects peak far above.
constexpr int kAudible = 2000;
constexpr int kSilent = 100;

TEST_F(DiskAudioTest, PlayedWaveSoundsOnTheOutput) {
    Open();
    const std::uintmax_t start = Written();
    sounds_->PlaySound(4, true);
    // A wave is decoded on its first play, which on a loaded machine may take
    // longer than the effect lasts: the window leaves room for that.
    const auto samples = Record(start, 2.0);
    EXPECT_GT(Peak(samples), kAudible);
}

TEST_F(DiskAudioTest, SoundSwitchedOffProducesNoSamples) {
    Open();
    const std::uintmax_t start = Written();
    for (int n = 1; n <= 8; ++n) sounds_->PlaySound(n, false);
    const auto samples = Record(start, 0.5);
    ASSERT_GT(samples.size(), 0u);
    EXPECT_LT(Peak(samples), kSilent);
}

TEST_F(DiskAudioTest, NewSoundCutsOffTheOneStillPlaying) {
    Open(true);
    const std::uintmax_t start = Written();
    sounds_->PlaySound(1, true);  // 2.3 s
    sounds_->PlaySound(8, true);  // 0.19 s
    const auto samples = Record(start, 1.2);
    ASSERT_GE(samples.size(), static_cast<std::size_t>(1.2 * 44100 * 2));
    EXPECT_GT(Peak(samples, 0, 44100), kAudible);
    // Without the cut the long sound would still be going after 0.6 s.
    EXPECT_LT(Peak(samples, static_cast<std::size_t>(0.6 * 44100 * 2)), kSilent);
}

TEST_F(DiskAudioTest, ZeroStopsTheSoundPlaying) {
    Open(true);
    const std::uintmax_t start = Written();
    sounds_->PlaySound(1, true);
    sounds_->PlaySound(0, true);
    const auto samples = Record(start, 0.8);
    EXPECT_LT(Peak(samples, static_cast<std::size_t>(0.4 * 44100 * 2)), kSilent);
}

// Waves are decoded when first played; bytes that are no wave are refused
// when they are given, and their slot stays silent.
TEST_F(DiskAudioTest, BytesThatAreNoWaveAreRefusedAndTheirSlotStaysSilent) {
    Open();
    const std::vector<std::uint8_t> noWave = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'x', 'y'};
    EXPECT_FALSE(device_->LoadWave(2, noWave));
    EXPECT_FALSE(device_->LoadWave(3, {}));
    const std::uintmax_t start = Written();
    device_->PlayWave(2);
    device_->PlayWave(3);
    EXPECT_LT(Peak(Record(start, 0.3)), kSilent);
}

TEST_F(DiskAudioTest, RestingClosesTheMixerOnlyInSilenceAndTheNextSoundReopensIt) {
    Open(true);
    sounds_->PlaySound(1, true);  // 2.3 s
    device_->Rest();
    EXPECT_TRUE(device_->IsOpen()) << "a sound is still playing";
    sounds_->PlaySound(0, true);
    device_->Rest();
    EXPECT_FALSE(device_->IsOpen());
    EXPECT_TRUE(device_->HasWaveOutput());
    // Reopening starts the driver's file afresh; the waves are decoded again.
    sounds_->PlaySound(4, true);
    EXPECT_TRUE(device_->IsOpen());
    EXPECT_GT(Peak(Record(0, 0.5)), kAudible);
}

TEST_F(DiskAudioTest, BackgroundMusicSoundsOnceTheTimerStartsIt) {
    ASSERT_FALSE(FindSoundFont().empty()) << "the General MIDI sound font is missing (timgm6mb-soundfont)";
    Open();
    BackgroundMusic music(*device_);
    music.Start(QUENDLE_GAME_DIR, true);
    ASSERT_TRUE(music.Available()) << device_->Problem();
    EXPECT_FALSE(device_->MusicPlaying()) << "opened, not yet played";
    const std::uintmax_t start = Written();
    music.KeepPlaying();
    EXPECT_TRUE(device_->MusicPlaying());
    const auto samples = Record(start, 2.0);
    EXPECT_GT(Peak(samples), kAudible);
}

TEST_F(DiskAudioTest, MusicStartsAgainRightAtTheEndOfItsLastBar) {
    ASSERT_FALSE(FindSoundFont().empty()) << "the General MIDI sound font is missing (timgm6mb-soundfont)";
    // One bar of 4/4 at 120 beats a minute (2 s): an organ chord held for the
    // whole bar, the end of the track on the bar line.
    const std::vector<std::uint8_t> tune = {
        'M',  'T',  'h',  'd',  0,    0,    0,    6,   0, 0, 0, 1, 0x01, 0xE0,  //
        'M',  'T',  'r',  'k',  0,    0,    0,    31,                           //
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                               // 500000 us a quarter
        0x00, 0xC0, 19,                                                         // church organ
        0x00, 0x90, 60,   100,  0x00, 0x90, 64,   100,                          //
        0x8F, 0x00, 0x80, 60,   0,    0x00, 0x80, 64,  0,                       // off after 1920 ticks
        0x00, 0xFF, 0x2F, 0x00,
    };
    const fs::path file = fs::temp_directory_path() / ("quendle-one-bar-" + std::to_string(getpid()) + ".mid");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(tune.data()), static_cast<std::streamsize>(tune.size()));
    Open();
    ASSERT_TRUE(device_->OpenMusic(file)) << device_->Problem();
    const std::uintmax_t start = Written();
    device_->PlayMusic();
    const auto samples = Record(start, 5.0);  // two and a half times round
    fs::remove(file);
    // The longest run of quiet 10 ms stretches after the first note sounded.
    constexpr std::size_t kStretch = 441 * 2;
    std::size_t first = 0;
    while (first + kStretch <= samples.size() && Peak(samples, first, first + kStretch) < kAudible) first += kStretch;
    ASSERT_LT(first, samples.size()) << "the tune never sounded";
    std::size_t quiet = 0, longest = 0;
    for (std::size_t at = first; at + kStretch <= static_cast<std::size_t>(4.8 * 44100 * 2); at += kStretch) {
        quiet = Peak(samples, at, at + kStretch) < kSilent ? quiet + 1 : 0;
        longest = std::max(longest, quiet);
    }
    EXPECT_LE(longest, 5u) << "a pause of " << longest * 10 << " ms between the repeats";
}

// Sounds, music and the device's other calls all go on without a sound.
void ExpectSilentGame(SdlAudioDevice& device) {
    EXPECT_FALSE(device.HasWaveOutput());
    EXPECT_FALSE(device.Problem().empty());
    GameSounds sounds(device);
    EXPECT_TRUE(sounds.Load(fs::path(QUENDLE_GAME_DIR) / "sounds").empty());
    for (int n = 0; n <= 8; ++n) sounds.PlaySound(n, true);
    BackgroundMusic music(device);
    music.Start(QUENDLE_GAME_DIR, true);
    EXPECT_FALSE(music.Available());
    music.KeepPlaying();
    music.Cycle();
    music.Cycle();
    EXPECT_FALSE(device.MusicPlaying());
    device.StopWave();
    device.Rest();
}

TEST(NoAudioDevice, GameGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioDevice device;
    ExpectSilentGame(device);
}

// SDL and the mixer are loaded by name when the device opens; a machine
// without them, or with a build lacking a function, plays silently and says
// what is missing.
struct MissingLibraryCase {
    const char* name;
    SdlLibraryNames libraries;
    const char* problemNames;
};

class MissingSoundLibrary : public testing::TestWithParam<MissingLibraryCase> {};

TEST_P(MissingSoundLibrary, GameGoesOnSilentlyAndSaysWhatIsMissing) {
    setenv("SDL_AUDIODRIVER", "disk", 1);  // would open, were the library there
    SdlAudioDevice device(GetParam().libraries);
    EXPECT_NE(device.Problem().find(GetParam().problemNames), std::string::npos) << device.Problem();
    EXPECT_EQ(device.Problem().rfind("no sound: ", 0), 0u) << device.Problem();
    ExpectSilentGame(device);
}

INSTANTIATE_TEST_SUITE_P(
    SdlAudioDevice, MissingSoundLibrary,
    testing::Values(
        MissingLibraryCase{
            "NoSdl", {"libquendle-no-such-sdl.so.0", "libSDL2_mixer-2.0.so.0"}, "libquendle-no-such-sdl.so.0"},
        MissingLibraryCase{
            "NoMixer", {"libSDL2-2.0.so.0", "libquendle-no-such-mixer.so.0"}, "libquendle-no-such-mixer.so.0"},
        // A library of that name without the mixer's functions in it.
        MissingLibraryCase{
            "MixerWithoutItsFunctions", {"libSDL2-2.0.so.0", "libm.so.6"}, "libm.so.6 has no Mix_OpenAudio"},
        MissingLibraryCase{
            "SdlWithoutItsFunctions", {"libm.so.6", "libSDL2_mixer-2.0.so.0"}, "libm.so.6 has no SDL_SetHint"}),
    [](const testing::TestParamInfo<MissingLibraryCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quendle
