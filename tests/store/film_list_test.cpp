/*
 * Tests the film list shown for a level. The stored solution, when it is not empty, comes first as
 * "Original", and each film follows as "author - N moves", where N is its letter count. Positions
 * in that list both pick the moves to play and identify the shortest entry.
 */
#include "store/film_list.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

// The original has 57 letters, Blue's film 48 (47 L and a C) and the last film 2, so the shortest
// entry is at position 2.
const std::string kStored(57, 'R');
const std::vector<Film> kFilms = {{"Blue", std::string(47, 'L') + "C"}, {"Mr. Quillon", "UD"}};

TEST(FilmList, OriginalFirstThenEveryFilmWithItsLetterCount) {
    EXPECT_EQ(FilmListEntries(kStored, kFilms, 0),
              (std::vector<std::string>{"Original - 57 moves", "Blue - 48 moves", "Mr. Quillon - 2 moves"}));
    // Language 1 uses another word for moves, while -1 below gives the same text as 0.
    EXPECT_EQ(FilmListEntries(kStored, {}, 1), (std::vector<std::string>{"Original - 57 Z\xFCge"}));
    EXPECT_EQ(FilmListEntries("", kFilms, -1), (std::vector<std::string>{"Blue - 48 moves", "Mr. Quillon - 2 moves"}));
    EXPECT_EQ(FilmListEntries("", {{"Blue", ""}}, 0), (std::vector<std::string>{"Blue - 0 moves"}));
}

TEST(FilmList, ShortestEntryCountsTheOriginalAndTakesTheFirstOfEquals) {
    EXPECT_EQ(ShortestFilmEntry(kStored, kFilms), 2u);
    // Ties go to the earlier entry: RR and LL both have 2 letters, so the original wins at 0;
    // without an original, LL is entry 1.
    EXPECT_EQ(ShortestFilmEntry("RR", {{"Blue", "RRR"}, {"Red", "LL"}}), 0u);
    EXPECT_EQ(ShortestFilmEntry("", {{"Blue", "RRR"}, {"Red", "LL"}}), 1u);
    EXPECT_EQ(ShortestFilmEntry("", {}), std::nullopt);
}

TEST(FilmList, ChoosingAPositionGivesItsLetters) {
    struct Case {
        std::string stored;
        int position;
        std::optional<std::string> moves;
    };
    // An empty stored solution removes the Original entry and shifts the films down by one, and
    // any position past the end or below 0 gives nothing.
    const Case cases[] = {
        {kStored, 0, kStored},      {kStored, 1, kFilms[0].moves}, {kStored, 2, "UD"},  // the third entry is the second
                                                                                        // film
        {kStored, 3, std::nullopt}, {"", 0, kFilms[0].moves},      {"", 1, "UD"},      {"", 2, std::nullopt},
        {"", -1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChosenFilmMoves(c.stored, kFilms, c.position), c.moves) << c.position;
}

}  // namespace
}  // namespace quendle
