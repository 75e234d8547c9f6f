// Plain level text: every level of any text loads or is refused with LevelError.
#include "fuzz_support.h"
#include "level/message_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    LevelFile file;
    if (!fuzz::MakeLevelFile(fuzz::Bytes(data, size), file)) return 0;
    fuzz::ForEachLevel(file, [](Board& board, LevelRandom&) {
        if (board.BoardWidth < 1 || board.BoardWidth > kCols || board.BoardHeight < 1 || board.BoardHeight > kRows)
            __builtin_trap();
    });
    // Messages quote lines: what they show must hold no control byte.
    for (const std::string& line : file.lines)
        for (const char c : QuoteForMessage(line))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
    return 0;
}
