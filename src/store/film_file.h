#pragma once
// Film files: solutions of one level, kept as pairs of lines (author, move
// letters) appended one after the other.

#include <filesystem>
#include <string>
#include <vector>

namespace quendle {

struct Film {
    std::string author;
    std::string moves;
};

// The author of a film saved by an unnamed game.
inline constexpr const char* kUnnamedAuthor = "Mr. Quillon";

// Longest line of a film file: far more move letters than any game records.
inline constexpr std::size_t kMaxFilmLineBytes = 1u << 20;

// Appends one film; creates the file (and its folder) when needed. Throws
// std::runtime_error naming the file when it cannot be written; a failed
// append leaves the films already there intact.
void AppendFilm(const std::filesystem::path& file, const Film& film);

// Every film of the file in the order they were saved; a last entry without
// its moves line has empty moves. A missing file has none. Throws LevelError
// for a file that cannot be read or holds a line above kMaxFilmLineBytes.
std::vector<Film> ReadFilms(const std::filesystem::path& file);

// True when the folder lies on a CD or DVD (ISO 9660 or UDF), where nothing
// can be stored.
bool IsOnDisc(const std::filesystem::path& folder);

}  // namespace quendle
