#include "level/level_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "level/level_error.h"

namespace quendle {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool ended = end != std::string_view::npos;
        if (!ended) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw LevelError("Cannot read '" + path.string() + "': it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelError("Cannot open '" + path.string() + "': " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw LevelError("Cannot read '" + path.string() + "': read error");
    return std::move(text).str();
}

LevelFile ReadLevelFile(const std::filesystem::path& path, const TChiffre& cipher) {
    LevelFile file;
    file.name = path.string();
    for (std::string& line : SplitLines(ReadWholeFile(path))) file.lines.push_back(cipher.Decipher(line));
    return file;
}

int CountLevels(const LevelFile& file) {
    int count = 0;
    for (const std::string& line : file.lines)
        if (!line.empty() && line[0] == 'N') ++count;
    return count;
}

}  // namespace quendle
