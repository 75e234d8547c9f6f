#include "command_support.h"

#include <charconv>
#include <fstream>

#include "level/chiffre.h"
#include "level/level_error.h"

namespace quendle::tool {

int ParseInt(const std::string& text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError{std::string(what) + " must be a whole number, not '" + text + "'"};
    return value;
}

LevelFile ReadGameLevelFile(const std::filesystem::path& path) {
    TChiffre cipher;
    cipher.Init("", kLevelFileKey);
    return ReadLevelFile(path, cipher);
}

LevelFile ReadPlainLevelText(const std::filesystem::path& path) {
    LevelFile file;
    file.name = path.string();
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == ';') continue;
        file.lines.push_back(lines[i]);
        file.sourceLines.push_back(static_cast<int>(i) + 1);
    }
    return file;
}

LevelFile ReadAnyLevelFile(const std::filesystem::path& path) {
    return path.extension() == ".txt" ? ReadPlainLevelText(path) : ReadGameLevelFile(path);
}

void WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw LevelError("Cannot write '" + temporary.string() + "'");
        out << text;
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw LevelError("Cannot write '" + temporary.string() + "'");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw LevelError("Cannot write '" + path.string() + "': " + ec.message());
    }
}

}  // namespace quendle::tool
