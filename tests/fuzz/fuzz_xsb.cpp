// Sokoban text as the importer reads it; every imported level must load.
#include "fuzz_support.h"
#include "xsb_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    for (const tool::XsbLevel& level : tool::ParseXsb(fuzz::Bytes(data, size))) {
        LevelFile file;
        file.name = "import";
        try {
            file.lines = tool::XsbToPlain(level);
        } catch (const LevelError&) {
            continue;
        }
        Board board;
        LevelRandom random(1);
        LoadLevel(board, file, 1, random);  // throws, and so fails, when the import made a broken level
        try {
            (void)tool::BoardToXsb(board);
        } catch (const LevelError&) {
        }
    }
    return 0;
}
