#pragma once
// The sound device of a normal run, on SDL2_mixer: waves on mixer channel 0
// (a new one cuts off the old), MIDI through the General MIDI sound font.
// A machine without sound gets a device that plays nothing and says why.
// An open mixer wakes the process every buffer (about 43 times a second) even
// in silence, so Rest() closes it while nothing sounds and no tune is open;
// the next wave or tune opens it again.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "media/audio_device.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace quendle {

struct SdlMixerLibrary;

// SDL and its mixer are loaded when a device is made, by the names of the
// distribution's run-time packages (libsdl2-2.0-0, libsdl2-mixer-2.0-0);
// tests name others.
struct SdlLibraryNames {
    std::string sdl = "libSDL2-2.0.so.0";
    std::string mixer = "libSDL2_mixer-2.0.so.0";
};

// The General MIDI sound font the MIDI player needs; empty when none is
// installed (the player would then load tunes and play silence).
std::filesystem::path FindSoundFont();

class SdlAudioDevice final : public AudioDevice {
public:
    // A missing library or function leaves a device that plays nothing.
    explicit SdlAudioDevice(const SdlLibraryNames& libraries = {});
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Why there is no sound, or why music cannot play; empty when all is well.
    const std::string& Problem() const { return problem_; }

    bool HasWaveOutput() const override { return open_ || resting_; }
    bool LoadWave(int slot, std::span<const std::uint8_t> bytes) override;
    void PlayWave(int slot) override;
    void StopWave() override;
    bool OpenMusic(const std::filesystem::path& file) override;
    void PlayMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    bool MusicPlaying() const override;
    void SetMusicEnded(std::function<void()> ended) override;
    void Rest() override;

    // Whether the mixer is open now (false while resting).
    bool IsOpen() const { return open_; }

private:
    bool OpenMixer();
    bool Wake();

    static constexpr int kSlots = 16;
    std::unique_ptr<const SdlMixerLibrary> sdl_;  // null when the libraries could not be loaded
    bool open_ = false;
    bool resting_ = false;
    bool sdlStarted_ = false;
    bool soundFont_ = false;
    std::filesystem::path fontFile_;
    std::string problem_;
    std::array<Mix_Chunk*, kSlots> waves_{};
    std::array<std::vector<std::uint8_t>, kSlots> waveBytes_;  // decoded on first play, again after a rest
    Mix_Music* music_ = nullptr;
};

}  // namespace quendle
