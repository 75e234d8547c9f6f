/*
 * Builds the film button's list and maps a list position back to its letters. Each of the three
 * functions puts the level's stored solution first when it is not empty, then the films in file
 * order. Their positions therefore agree: FilmListEntries shows the list, ShortestFilmEntry
 * preselects an entry and ChosenFilmMoves resolves the player's pick.
 */
#include "store/film_list.h"

#include <algorithm>

namespace quendle {
namespace {

// The count shown is the number of letters, one per move.
std::string Entry(const std::string& author, const std::string& moves, int languageIndex) {
    // "Züge" with the Windows-1252 byte of "ü".
    return author + " - " + std::to_string(moves.size()) + (languageIndex == 1 ? " Z\xFCge" : " moves");
}

}  // namespace

std::vector<std::string> FilmListEntries(const std::string& storedSolution, const std::vector<Film>& films,
                                         int languageIndex) {
    std::vector<std::string> entries;
    if (!storedSolution.empty()) entries.push_back(Entry("Original", storedSolution, languageIndex));
    for (const Film& film : films) entries.push_back(Entry(film.author, film.moves, languageIndex));
    return entries;
}

std::optional<std::size_t> ShortestFilmEntry(const std::string& storedSolution, const std::vector<Film>& films) {
    std::vector<std::size_t> lengths;
    if (!storedSolution.empty()) lengths.push_back(storedSolution.size());
    for (const Film& film : films) lengths.push_back(film.moves.size());
    if (lengths.empty()) return std::nullopt;
    // min_element returns the first of equal minimums: with a stored solution of 3 letters and
    // films of 5 and 3 letters, the lengths are {3, 5, 3} and the result is 0.
    return static_cast<std::size_t>(std::min_element(lengths.begin(), lengths.end()) - lengths.begin());
}

std::optional<std::string> ChosenFilmMoves(const std::string& storedSolution, const std::vector<Film>& films,
                                           int position) {
    if (position < 0) return std::nullopt;
    if (!storedSolution.empty()) {
        if (position == 0) return storedSolution;
        // Skips the stored solution's slot: position 2 with a stored solution means films[1].
        --position;
    }
    const auto k = static_cast<std::size_t>(position);
    if (k >= films.size()) return std::nullopt;
    return films[k].moves;
}

}  // namespace quendle
