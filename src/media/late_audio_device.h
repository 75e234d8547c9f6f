#pragma once
// The sound device of a game that shows its window first: it takes the waves
// and the tune at start and hands them to the real device once that is
// attached, after the first paint. Opening a sound device can take longer than
// drawing the whole window, and nobody hears the first tenth of a second.
// Until then nothing sounds; afterwards every call goes straight through.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "media/audio_device.h"

namespace quendle {

class LateAudioDevice final : public AudioDevice {
public:
    // Hands over what was received so far and passes every later call to
    // `device` (not owned; it must outlive this one's use). Returns a line for
    // each wave the device refused and for a tune it could not open. A second
    // attach is ignored.
    std::vector<std::string> Attach(AudioDevice& device);
    bool Attached() const { return device_ != nullptr; }

    // Before the attach: waves and tunes are taken on trust.
    bool HasWaveOutput() const override { return device_ == nullptr || device_->HasWaveOutput(); }
    bool LoadWave(int slot, std::span<const std::uint8_t> bytes) override;
    void PlayWave(int slot) override;
    void StopWave() override;
    bool OpenMusic(const std::filesystem::path& file) override;
    void PlayMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    bool MusicPlaying() const override { return device_ != nullptr && device_->MusicPlaying(); }
    void SetMusicEnded(std::function<void()> ended) override;
    void Rest() override {
        if (device_ != nullptr) device_->Rest();
    }

private:
    static constexpr int kSlots = 16;
    AudioDevice* device_ = nullptr;
    std::array<std::vector<std::uint8_t>, kSlots> waves_;
    std::filesystem::path tune_;  // opened before the attach
    bool playTune_ = false;       // and asked to play
    std::function<void()> musicEnded_;
};

}  // namespace quendle
