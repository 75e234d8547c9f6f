#pragma once
// Shared by the fuzz targets: turning fuzz input into level files and files
// on disk, and loading every level of a file the way the game does.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "level/board.h"
#include "level/level_error.h"
#include "level/level_file.h"
#include "level/level_loader.h"

namespace quendle::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Plain lines as a level file; nothing when a line is over the limit.
inline bool MakeLevelFile(std::string_view text, LevelFile& file) {
    file.name = "fuzz.dat";
    file.lines = SplitLines(text);
    try {
        RequireShortLines(file.lines, kMaxLevelLineBytes, file.name);
    } catch (const LevelError&) {
        return false;
    }
    return true;
}

// Calls `use` with every level of the file that loads (the first few only,
// so that one input stays quick).
template <typename Use>
void ForEachLevel(const LevelFile& file, Use use) {
    const LevelIndex index = IndexLevels(file);
    for (int level = 1; level <= index.Count() && level <= 8; ++level) {
        Board board;
        LevelRandom random(1);
        try {
            LoadLevel(board, file, index, level, random);
        } catch (const LevelError&) {
            continue;
        }
        use(board, random);
    }
}

// A private folder for the run, for readers that take a file.
inline std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("quendle-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quendle::fuzz
