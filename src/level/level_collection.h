#pragma once
// A collection: a file of levels the player opens besides the game's own.
// Three kinds are read: the standard Sokoban text (several levels a file,
// comments, titles, run lengths), the game's own plain level text, and the
// game's packed (enciphered) level file. Each becomes plain level lines, so
// the one loader plays them all.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_file.h"

namespace quendle {

enum class CollectionKind { Sokoban, PlainText, Packed };

struct LevelCollection {
    std::string title;  // its "Title:" line, or the file's name without extension
    CollectionKind kind = CollectionKind::Sokoban;
    LevelFile file;  // plain level lines, as LoadLevel reads them
    int levelCount = 0;
    // Levels left out because they do not fit the board, each with the reason.
    std::vector<std::string> skipped;
};

// Larger files are refused unread: no collection comes near this.
inline constexpr std::uintmax_t kMaxCollectionBytes = 16u * 1024u * 1024u;

// The level selector shows three digits.
inline constexpr int kMaxCollectionLevels = 999;

// Reads a collection. Throws LevelError naming the file when it cannot be
// read, is too large, is binary, or holds no level that fits the board.
LevelCollection ReadCollection(const std::filesystem::path& path);

// The same for text already read; `name` is the file's name for messages and
// the title.
LevelCollection CollectionFromText(std::string_view text, const std::string& name);

}  // namespace quendle
