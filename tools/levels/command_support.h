#pragma once
// Helpers shared by the subcommands of quendle-levels.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_file.h"

namespace quendle::tool {

// Thrown for a wrong call: main prints the message and the usage, exit 2.
struct UsageError {
    std::string message;
};

// A whole number argument, or a UsageError naming what it was for.
int ParseInt(const std::string& text, std::string_view what);

// Reads the game's enciphered level file (with the game's key).
LevelFile ReadGameLevelFile(const std::filesystem::path& path);

// Plain level text: ';' comment lines and empty lines are left out; the
// remaining lines keep their line numbers for messages.
LevelFile ReadPlainLevelText(const std::filesystem::path& path);

// A level file to read: plain level text when its name ends in ".txt",
// otherwise the game's enciphered file.
LevelFile ReadAnyLevelFile(const std::filesystem::path& path);

}  // namespace quendle::tool
