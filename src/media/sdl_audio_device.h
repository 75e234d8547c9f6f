#pragma once
// The sound device of a normal run, on SDL2_mixer: waves on mixer channel 0
// (a new one cuts off the old), MIDI through the General MIDI sound font.
// A machine without sound gets a device that plays nothing and says why.

#include <array>
#include <string>

#include "media/audio_device.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace quendle {

// The General MIDI sound font the MIDI player needs; empty when none is
// installed (the player would then load tunes and play silence).
std::filesystem::path FindSoundFont();

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Why there is no sound, or why music cannot play; empty when all is well.
    const std::string& Problem() const { return problem_; }

    bool HasWaveOutput() const override { return open_; }
    bool LoadWave(int slot, std::span<const std::uint8_t> bytes) override;
    void PlayWave(int slot) override;
    void StopWave() override;
    bool OpenMusic(const std::filesystem::path& file) override;
    void PlayMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    bool MusicPlaying() const override;
    void SetMusicEnded(std::function<void()> ended) override;

private:
    static constexpr int kSlots = 16;
    bool open_ = false;
    bool sdlStarted_ = false;
    bool soundFont_ = false;
    std::string problem_;
    std::array<Mix_Chunk*, kSlots> waves_{};
    Mix_Music* music_ = nullptr;
};

}  // namespace quendle
