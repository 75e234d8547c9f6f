// quendle-sounds: writes the game's eight sound effects as wave files.
//
//     quendle-sounds FOLDER
//
// The effects are synthesised, so the same build always writes the same files.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "level/safe_file.h"
#include "sound_effects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quendle-sounds FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& effect : quendle::sounds::SoundEffects()) {
            const auto bytes = quendle::sounds::RenderWave(effect);
            const auto path = folder / effect.file;
            // Throws, naming the file, when it cannot be written; the old file stays.
            quendle::WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quendle-sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
