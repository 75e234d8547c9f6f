#pragma once
// The sound hardware as the game uses it: one wave at a time, cut off by the
// next, and one MIDI tune that plays once from its start when asked. The real
// device plays through SDL2_mixer; tests and headless runs use a silent or
// recording twin.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace quendle {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Whether waves can sound at all (there is an output device).
    virtual bool HasWaveOutput() const = 0;
    // Keeps wave `slot` (0 ..) decoded from the bytes of a wave file; false
    // when the bytes are no playable wave.
    virtual bool LoadWave(int slot, std::span<const std::uint8_t> bytes) = 0;
    // Returns at once; a wave still sounding is cut off.
    virtual void PlayWave(int slot) = 0;
    virtual void StopWave() = 0;

    // Opens a MIDI file without playing it; false when it cannot be played.
    virtual bool OpenMusic(const std::filesystem::path& file) = 0;
    // Plays the open tune from its start, over and over: the tunes end on
    // their last bar, so each repeat follows without a pause.
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void CloseMusic() = 0;
    virtual bool MusicPlaying() const = 0;
    // `ended` runs whenever the music has stopped, also when it was stopped
    // on purpose; it may run on the sound thread. An empty one removes it.
    virtual void SetMusicEnded(std::function<void()> ended) { (void)ended; }

    // Nothing has sounded for a while: a device that keeps the machine awake
    // while open (a mixing thread) may close until the next wave or tune.
    virtual void Rest() {}

protected:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = default;
    AudioDevice& operator=(const AudioDevice&) = default;
};

// A machine without sound, and the window in tests: accepts everything and
// plays nothing.
class SilentAudioDevice final : public AudioDevice {
public:
    bool HasWaveOutput() const override { return false; }
    bool LoadWave(int, std::span<const std::uint8_t>) override { return true; }
    void PlayWave(int) override {}
    void StopWave() override {}
    bool OpenMusic(const std::filesystem::path&) override { return false; }
    void PlayMusic() override {}
    void StopMusic() override {}
    void CloseMusic() override {}
    bool MusicPlaying() const override { return false; }
};

}  // namespace quendle
