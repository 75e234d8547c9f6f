// Film files as the film list reads them.
#include "fuzz_support.h"
#include "store/film_file.h"
#include "store/film_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    // The reader takes a path, so the input is written to a scratch file first.
    const auto path = fuzz::ScratchFolder() / "1.qnf";
    fuzz::WriteBytes(path, fuzz::Bytes(data, size));
    std::vector<Film> films;
    try {
        films = ReadFilms(path);
    } catch (const LevelError&) {
        // A refused file ends the round; only files that read must meet the checks below.
        return 0;
    }
    // size % 2 gives the last argument both values across inputs.
    const std::vector<std::string> entries = FilmListEntries("RRU", films, size % 2);
    // One entry per film plus one more.
    if (entries.size() != films.size() + 1) __builtin_trap();
    // Positions run one past each end, so out-of-range choices are exercised as well.
    for (int position = -1; position <= static_cast<int>(entries.size()); ++position)
        (void)ChosenFilmMoves("RRU", films, position);
    return 0;
}
