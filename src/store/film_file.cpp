#include "store/film_file.h"

#include <sys/vfs.h>

#include <fstream>
#include <stdexcept>

#include "level/level_file.h"

namespace quendle {

void AppendFilm(const std::filesystem::path& file, const Film& film) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written in one piece, so a full disk cannot leave an author without moves
    // behind that a later append would pair up wrongly.
    const std::string entry = film.author + "\r\n" + film.moves + "\r\n";
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("Cannot open '" + file.string() + "' for writing");
    const auto sizeBefore = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    out.write(entry.data(), static_cast<std::streamsize>(entry.size()));
    out.flush();
    if (!out) {
        out.close();
        std::filesystem::resize_file(file, sizeBefore, ec);
        throw std::runtime_error("Cannot write '" + file.string() + "'");
    }
}

std::vector<Film> ReadFilms(const std::filesystem::path& file) {
    std::vector<Film> films;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return films;
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(file));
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
