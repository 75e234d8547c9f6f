/*
 * Splits text into lines, reads whole files with read failures rethrown as LevelError, deciphers
 * level files line by line, and finds where each level starts by its 'N' line. IndexLevels lets a
 * caller scan a file once, where CountLevels and the single-level loader scan it on every call.
 */
#include "level/level_file.h"

#include "level/level_error.h"
#include "level/safe_file.h"

namespace quendle {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool ended = end != std::string_view::npos;
        if (!ended) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A CR is stripped only before an LF: "a\r\nb\r" splits into "a" and "b\r", and "a\n"
        // yields one line with no empty one after it.
        if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

void RequireShortLines(const std::vector<std::string>& lines, std::size_t maxBytes, const std::string& fileName) {
    // The line number in the message is the 1-based position in the list, which after SplitLines
    // is the line's place in the file.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() > maxBytes)
            throw LevelError(fileName + ", line " + std::to_string(i + 1) + ": longer than the " +
                             std::to_string(maxBytes) + " bytes a line may have");
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    try {
        return ReadRegularFile(path);
    } catch (const FileError& e) {
        throw LevelError(e.what());
    }
}

LevelFile ReadLevelFile(const std::filesystem::path& path, const TChiffre& cipher) {
    LevelFile file;
    file.name = PathForMessage(path);
    std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
    // Lengths are checked before anything is deciphered, so an oversize line is refused
    // untransformed.
    RequireShortLines(lines, kMaxLevelLineBytes, file.name);
    file.lines.reserve(lines.size());
    for (std::string& line : lines) file.lines.push_back(cipher.Decipher(line));
    return file;
}

LevelIndex IndexLevels(const LevelFile& file) {
    LevelIndex index;
    for (std::size_t i = 0; i < file.lines.size(); ++i)
        if (!file.lines[i].empty() && file.lines[i][0] == 'N') index.nameLines.push_back(i);
    return index;
}

int CountLevels(const LevelFile& file) {
    return IndexLevels(file).Count();
}

}  // namespace quendle
