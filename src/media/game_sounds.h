#pragma once
// The game's eight sound effects, read once from the folder "sounds" and
// played by number: 1 level solved, 2 step, 3 turnstile turn, 4 box push,
// 5 box push onto a destination, 6 block push, 7 block sinks, 8 refused move.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "media/audio_device.h"

namespace quendle {

inline constexpr int kSoundCount = 8;

// The wave file of each sound number, in the order of the numbers.
inline constexpr std::array<std::string_view, kSoundCount> kSoundFiles = {
    "solved.wav", "step.wav", "turn.wav", "push.wav", "push-destination.wav", "block.wav", "sink.wav", "refused.wav",
};

class GameSounds {
public:
    explicit GameSounds(AudioDevice& device) : device_(device) {}

    // Reads every wave into memory and hands it to the device. Returns one
    // line per wave that is missing or unplayable; those numbers stay silent.
    std::vector<std::string> Load(const std::filesystem::path& soundFolder);

    // With soundOn false nothing happens, not even a stop. 1 .. 8 plays that
    // sound, cutting off the one sounding; 0 stops it. Returns at once.
    void PlaySound(int number, bool soundOn);

private:
    AudioDevice& device_;
    std::array<bool, kSoundCount> loaded_{};
};

}  // namespace quendle
