// Every background tune plays through SDL2_mixer's MIDI player, the one the
// game uses: rendered to a file by SDL's disk audio driver, it is not silent.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Output rate in frames per second; with 16-bit stereo each frame takes 4 bytes, so one second of
// rendered sound is 44100 * 4 = 176400 bytes of the raw file.
constexpr int kRate = 44100;
// Sound font given to the mixer before each tune is loaded; the MIDI test checks that it exists
// before it renders anything.
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/default-GM.sf3";

// Collects each ".mid" entry directly inside the game folder, in directory order and without
// looking into subfolders; the extension match is case-sensitive.
std::vector<fs::path> TuneFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(QUENDLE_GAME_DIR)) {
        if (entry.path().extension() == ".mid") files.push_back(entry.path());
    }
    return files;
}

// Renders the first `seconds` of a tune; returns interleaved 16-bit stereo.
std::vector<std::int16_t> Render(const fs::path& tune, double seconds, const fs::path& raw) {
    // SDL_Init reads these variables, so they must be set first; a delay of 0 lets the disk driver
    // render at full speed instead of at playback pace.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    std::vector<std::int16_t> samples;
    // Byte offset in the raw file where the tune begins; it stays 0 if the mixer or the tune does
    // not open, and then the whole file is read back.
    std::uintmax_t start = 0;
    if (Mix_OpenAudio(kRate, AUDIO_S16LSB, 2, 1024) != 0) {
        ADD_FAILURE() << Mix_GetError();
    } else {
        // The sound fonts are set before Mix_LoadMUS so the MIDI tune is loaded with them.
        Mix_SetSoundFonts(kSoundFont);
        Mix_Music* music = Mix_LoadMUS(tune.c_str());
        if (music == nullptr) {
            ADD_FAILURE() << tune << ": " << Mix_GetError();
        } else {
            // The driver writes silence from the moment the device opens;
            // the tune begins where the file stands when it starts playing.
            std::error_code error;
            EXPECT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
            // Rounded down to a whole 4-byte frame so that reading from here keeps left and right
            // samples paired, for example 10243 becomes 10240; the error_code overload reports
            // failure instead of throwing.
            start = fs::file_size(raw, error) / 4 * 4;
            // For 6 seconds this is start + 6 * 44100 * 4 = start + 1058400 bytes.
            const auto wanted = start + static_cast<std::uintmax_t>(seconds * kRate * 4);
            // A stalled driver cannot hang the test: after 60 s it goes on with whatever was
            // written.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (fs::file_size(raw, error) < wanted && std::chrono::steady_clock::now() < give_up) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // Music is stopped and freed while the device is still open, and then the device,
            // mixer and SDL are shut down in reverse order of opening.
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_Quit();
    // The file is read only after SDL_Quit, once the driver has stopped writing to it.
    std::ifstream in(raw, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(start));
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    samples.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Little-endian, low byte first, to match AUDIO_S16LSB; each byte is cast through uint8_t
        // so that a negative char cannot sign-extend into the high bits.
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) | (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    }
    return samples;
}

// The sound effects load into the same mixer, whatever their rate and depth.
TEST(SoundPlayback, EveryWaveLoadsIntoTheMixer) {
    // The process id in the name keeps parallel runs from sharing one driver file.
    const fs::path raw = fs::temp_directory_path() / ("quendle-waves-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
    int waves = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QUENDLE_GAME_DIR) / "sounds")) {
        Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
        EXPECT_NE(chunk, nullptr) << entry.path() << ": " << Mix_GetError();
        if (chunk != nullptr) {
            // alen is the converted length in bytes, so a loaded chunk must hold some audio.
            EXPECT_GT(chunk->alen, 0u);
            Mix_FreeChunk(chunk);
        }
        ++waves;
    }
    // Every entry in the folder is counted whether or not it loaded, so the folder must hold
    // exactly eight entries.
    EXPECT_EQ(waves, 8);
    Mix_CloseAudio();
    SDL_Quit();
    fs::remove(raw);
}

TEST(MusicPlayback, TheGameFolderHoldsAtLeastThreeTunes) { EXPECT_GE(TuneFiles().size(), 3u); }

TEST(MusicPlayback, EveryTuneSoundsThroughTheMidiPlayer) {
    ASSERT_TRUE(fs::exists(kSoundFont)) << "the General MIDI sound font is missing (timgm6mb-soundfont)";
    const fs::path folder = fs::temp_directory_path() / ("quendle-music-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const fs::path& tune : TuneFiles()) {
        SCOPED_TRACE(tune.filename().string());
        const auto samples = Render(tune, 6.0, folder / (tune.stem().string() + ".raw"));
        // Five seconds of interleaved stereo is 5 * 44100 * 2 = 441000 values; the per-second loop
        // below reads up to that index.
        ASSERT_GE(samples.size(), static_cast<std::size_t>(5 * kRate * 2));
        int peak = 0;
        std::size_t clipped = 0;
        for (std::int16_t s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // Values at the int16 limits count as clipped; fewer than one in a thousand are
            // allowed, which is under 529 of 529200 values for six seconds.
            if (s == 32767 || s == -32768) ++clipped;
        }
        // Tails and silence leave a few units of noise; music is far louder.
        EXPECT_GT(peak, 2000);
        EXPECT_LT(clipped, samples.size() / 1000) << "the tune clips";
        // Something sounds in every second, not only at the start.
        for (std::size_t second = 1; second < 5; ++second) {
            int loudest = 0;
            for (std::size_t i = second * kRate * 2; i < (second + 1) * kRate * 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
            EXPECT_GT(loudest, 500) << "silent second " << second;
        }
    }
    // Setting QUENDLE_KEEP_RAW to any value keeps the raw renderings on disk.
    if (!getenv("QUENDLE_KEEP_RAW")) fs::remove_all(folder);
}

}  // namespace
