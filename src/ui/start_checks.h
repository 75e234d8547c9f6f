#pragma once
// What must be in place before the window opens. A problem is told in both
// languages, naming the file, and the game ends cleanly instead of opening a
// half-working window.

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "level/level_file.h"

namespace quendle {

struct LevelFileCheck {
    int levelCount = 0;
    std::optional<QString> problem;  // German, then English, then the details
    std::shared_ptr<const LevelFile> file;  // as read, when it could be
};

// Reads and counts the level file "qndl.dat" of the program folder.
LevelFileCheck CheckLevelFile(const std::filesystem::path& programFolder);

// Loads the piece textures; the problem when one is missing or broken.
std::optional<QString> CheckPiecePictures(const std::filesystem::path& programFolder);

}  // namespace quendle
