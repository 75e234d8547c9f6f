#pragma once
// An AudioDevice that writes down every call, for the sound and music logic.

#include <functional>
#include <string>
#include <vector>

#include "media/audio_device.h"

namespace quendle::test {

class RecordingAudioDevice final : public AudioDevice {
public:
    std::vector<std::string> calls;
    bool waveOutput = true;
    bool opens = true;     // whether OpenMusic succeeds
    bool playing = false;  // set back to false to let a tune end

    bool HasWaveOutput() const override { return waveOutput; }
    bool LoadWave(int slot, std::span<const std::uint8_t> bytes) override {
        calls.push_back("load " + std::to_string(slot) + " " + std::to_string(bytes.size()));
        return bytes.size() > 4;
    }
    void PlayWave(int slot) override { calls.push_back("wave " + std::to_string(slot)); }
    void StopWave() override { calls.push_back("stop wave"); }
    bool OpenMusic(const std::filesystem::path& file) override {
        calls.push_back("open " + file.filename().string());
        return opens;
    }
    void PlayMusic() override {
        calls.push_back("play");
        playing = true;
    }
    void StopMusic() override {
        calls.push_back("stop");
        playing = false;
    }
    void CloseMusic() override { calls.push_back("close"); }
    bool MusicPlaying() const override { return playing; }
    void SetMusicEnded(std::function<void()> callback) override { ended = std::move(callback); }

    // The tune stops as the mixer would tell it.
    void EndTune() {
        playing = false;
        if (ended) ended();
    }
    std::function<void()> ended;

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

}  // namespace quendle::test
