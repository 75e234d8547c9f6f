#pragma once
// The list of solutions the film button offers for a level: the level's own
// stored solution first (when it has one), then the films of its film file.

#include <optional>
#include <string>
#include <vector>

#include "store/film_file.h"

namespace quendle {

// One line per solution, as the player reads it: "Original - 57 moves", then
// "<author> - <letters> moves" per film ("Züge" in German when languageIndex
// is 1). Windows-1252 bytes, like the authors in the film file.
std::vector<std::string> FilmListEntries(const std::string& storedSolution, const std::vector<Film>& films,
                                         int languageIndex);

// The list position (0-based) of the solution with the fewest letters, the
// first of equals; nothing when the list is empty.
std::optional<std::size_t> ShortestFilmEntry(const std::string& storedSolution, const std::vector<Film>& films);

// The letters of list position `position` (0-based) of FilmListEntries;
// nothing when the position is not in the list (the film file changed
// since the list was shown).
std::optional<std::string> ChosenFilmMoves(const std::string& storedSolution, const std::vector<Film>& films,
                                           int position);

}  // namespace quendle
