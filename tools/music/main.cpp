// quendle-music: writes the game's background tunes as Standard MIDI Files.
//
//     quendle-music FOLDER
//
// The tunes are composed from fixed seeds, so every build writes the same files.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "level/safe_file.h"
#include "tunes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quendle-music FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& tune : quendle::music::Tunes()) {
            const auto bytes = quendle::music::ComposeMidi(tune);
            const auto path = folder / tune.file;
            // Throws, naming the file, when it cannot be written; the old file stays.
            quendle::WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quendle-music: %s\n", e.what());
        return 1;
    }
    return 0;
}
