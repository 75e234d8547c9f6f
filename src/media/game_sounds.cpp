/*
 * Loads the eight sound files into numbered device slots and plays them by number. It remembers
 * for each slot whether loading worked, so PlaySound skips the ones that failed.
 */
#include "media/game_sounds.h"

#include "level/safe_file.h"

namespace quendle {
namespace {

// Far above the game's short effects.
constexpr std::size_t kMaxWaveBytes = 16u << 20;

}  // namespace

std::vector<std::string> GameSounds::Load(const std::filesystem::path& soundFolder) {
    std::vector<std::string> problems;
    for (int i = 0; i < kSoundCount; ++i) {
        const std::filesystem::path file = soundFolder / kSoundFiles[i];
        // Cleared first so that a repeated Load leaves a number that fails marked silent.
        loaded_[i] = false;
        std::string content;
        try {
            content = ReadRegularFile(file, kMaxWaveBytes);  // a pipe in its place never blocks the start
        } catch (const FileError& e) {
            problems.push_back(e.what());
            continue;
        }
        const std::vector<std::uint8_t> bytes(content.begin(), content.end());
        if (!device_.LoadWave(i, bytes)) {
            problems.push_back(file.string() + ": not a playable wave");
        } else {
            loaded_[i] = true;
        }
    }
    return problems;
}

void GameSounds::PlaySound(int number, bool soundOn) {
    if (!soundOn || !device_.HasWaveOutput()) return;
    if (number == 0) {
        device_.StopWave();
    } else if (number >= 1 && number <= kSoundCount && loaded_[number - 1]) {
        // Sound numbers start at 1 and slots at 0: sound 4, a box push, plays slot 3 (push.wav).
        device_.PlayWave(number - 1);
    }
}

}  // namespace quendle
