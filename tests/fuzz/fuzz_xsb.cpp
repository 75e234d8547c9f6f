// Sokoban text as the importer reads it; every imported level must load.
#include "fuzz_support.h"
#include "level/xsb_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    for (const XsbLevel& level : ParseXsb(fuzz::Bytes(data, size))) {
        LevelFile file;
        file.name = "import";
        try {
            file.lines = XsbToPlain(level);
        } catch (const LevelError&) {
            continue;
        }
        Board board;
        LevelRandom random(1);
        LoadLevel(board, file, 1, random);  // throws, and so fails, when the import made a broken level
        try {
            (void)BoardToXsb(board);
        } catch (const LevelError&) {
        }
    }
    return 0;
}
