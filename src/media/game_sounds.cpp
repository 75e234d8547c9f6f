#include "media/game_sounds.h"

#include <fstream>
#include <iterator>

namespace quendle {

std::vector<std::string> GameSounds::Load(const std::filesystem::path& soundFolder) {
    std::vector<std::string> problems;
    for (int i = 0; i < kSoundCount; ++i) {
        const std::filesystem::path file = soundFolder / kSoundFiles[i];
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        loaded_[i] = false;
        if (!in.is_open() && bytes.empty()) {
            problems.push_back(file.string() + ": cannot be read");
        } else if (!device_.LoadWave(i, bytes)) {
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
        device_.PlayWave(number - 1);
    }
}

}  // namespace quendle
