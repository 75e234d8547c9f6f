// Move letters (films, stored solutions) on levels with every kind of piece.
#include "fuzz_support.h"
#include "play/level_completion.h"
#include "play/move_letters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    // The first byte is needed both to seed the random source and to pick the level.
    if (size == 0) return 0;
    // Static, so the level text is built and indexed only once per process run.
    static const LevelFile levels = [] {
        LevelFile file;
        file.name = "letters";
        file.lines = {"NBoxes",    "F    D",    "F W  D", "F P   ", "B0101",  "B0201",  "C0000",
                      "C0302",     "NPieces",   "F     ", "F  W  ", "F     ", "F D   ", "K01010000",
                      "D00000302", "D01010203", "B0401",  "C0500",  "C0003"};
        return file;
    }();
    const LevelIndex index = IndexLevels(levels);
    Board board;
    LevelRandom random(data[0]);
    // 1 + data[0] % Count() always lands in 1..Count(). With two levels and data[0] = 5, it picks
    // level 2.
    LoadLevel(board, levels, index, 1 + data[0] % index.Count(), random);
    SilentMoveEffects effects;
    MoveRules rules(board, effects, random);
    // All bytes after the first are fed in as move letters.
    const std::string done = ExecuteLetters(rules, fuzz::Bytes(data + 1, size - 1));
    // The returned string may never be longer than the whole input.
    if (done.size() > size) __builtin_trap();
    (void)IsSolved(board);
    return 0;
}
