#pragma once
// The progress of an unnamed game when the game was ended from outside (a
// signal at logout, kill, Ctrl+C) and could not ask for a name. It is kept
// beside the saved games, under a name no saved game can have, until the next
// start takes it back.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendle {

std::filesystem::path RecoveredProgressPath(const std::filesystem::path& programFolder);

// Writes the flags in one step, as a saved game is written. Throws
// ProgressError when the file cannot be written.
void KeepRecoveredProgress(const std::filesystem::path& programFolder, std::string_view flags);

// The kept flags, padded to levelCount, and the file removed; nothing when
// none were kept or they cannot be read (an unreadable file stays).
std::optional<std::string> TakeRecoveredProgress(const std::filesystem::path& programFolder, int levelCount);

}  // namespace quendle
