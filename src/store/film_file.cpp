#include "store/film_file.h"

#include <sys/vfs.h>

#include <stdexcept>

#include "level/level_error.h"
#include "level/level_file.h"
#include "level/safe_file.h"

namespace quendle {

void AppendFilm(const std::filesystem::path& file, const Film& film) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string content;
    if (std::filesystem::exists(file, ec)) {
        try {
            content = ReadRegularFile(file);
        } catch (const FileError& e) {
            throw std::runtime_error(e.what());
        }
    }
    // A last line without its line end (a file edited by hand) is ended
    // first, or the new author would be glued to it and every later pair
    // of author and moves would shift by one line.
    if (!content.empty() && content.back() != '\n') content += "\r\n";
    content += film.author + "\r\n" + film.moves + "\r\n";
    // The whole file is replaced in one step: a full disk leaves the old
    // films as they were, and the first film never leaves an empty file.
    try {
        WriteFileSafely(file, content);
    } catch (const FileError& e) {
        throw std::runtime_error(e.what());
    }
}

std::vector<Film> ReadFilms(const std::filesystem::path& file) {
    std::vector<Film> films;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return films;
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(file));
    RequireShortLines(lines, kMaxFilmLineBytes, PathForMessage(file));
    for (std::size_t i = 0; i < lines.size(); i += 2)
        films.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string()});
    return films;
}

bool IsOnDisc(const std::filesystem::path& folder) {
    struct statfs info {};
    if (statfs(folder.c_str(), &info) != 0) return false;
    constexpr long kIso9660 = 0x9660;
    constexpr long kUdf = 0x15013346;
    return info.f_type == kIso9660 || info.f_type == kUdf;
}

}  // namespace quendle
