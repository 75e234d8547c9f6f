/*
 * Shared helpers for the level tool: a strict whole-number parse that reports failures as usage
 * errors, and readers for the game's enciphered level file and for plain level text, with the file
 * name's extension choosing between them.
 */
#include "command_support.h"

#include <charconv>

#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/message_text.h"
#include "level/safe_file.h"

namespace quendle::tool {

int ParseInt(const std::string& text, std::string_view what) {
    int value = 0;
    // The whole text must be the number: "", "12x", "+5" or a value beyond int all throw.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError{std::string(what) + " must be a whole number, not '" + QuoteForMessage(text) + "'"};
    return value;
}

LevelFile ReadGameLevelFile(const std::filesystem::path& path) {
    TChiffre cipher;
    cipher.Init("", kLevelFileKey);
    return ReadLevelFile(path, cipher);
}

LevelFile ReadPlainLevelText(const std::filesystem::path& path) {
    LevelFile file;
    file.name = PathForMessage(path);
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
    RequireShortLines(lines, kMaxLevelLineBytes, file.name);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Skipped lines still advance i, so the third line of the file keeps the number 3 even
        // after comment lines before it.
        if (lines[i].empty() || lines[i][0] == ';') continue;
        file.lines.push_back(lines[i]);
        file.sourceLines.push_back(static_cast<int>(i) + 1);
    }
    return file;
}

LevelFile ReadAnyLevelFile(const std::filesystem::path& path) {
    // The comparison is exact, so a name ending in ".TXT" is read as enciphered.
    return path.extension() == ".txt" ? ReadPlainLevelText(path) : ReadGameLevelFile(path);
}

}  // namespace quendle::tool
