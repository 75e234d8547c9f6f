// quendle-music: writes the game's background tunes as Standard MIDI Files.
//
//     quendle-music FOLDER
//
// The tunes are composed from fixed seeds, so every build writes the same files.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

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
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                std::fprintf(stderr, "quendle-music: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quendle-music: %s\n", e.what());
        return 1;
    }
    return 0;
}
