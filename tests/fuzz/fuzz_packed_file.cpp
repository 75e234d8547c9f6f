// The game's enciphered level file, read from disk as the game reads it.
#include "fuzz_support.h"
#include "level/chiffre.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    static const TChiffre cipher = [] {
        TChiffre c;
        c.Init("", kLevelFileKey);
        return c;
    }();
    const auto path = fuzz::ScratchFolder() / "qndl.dat";
    fuzz::WriteBytes(path, fuzz::Bytes(data, size));
    LevelFile file;
    try {
        file = ReadLevelFile(path, cipher);
    } catch (const LevelError&) {
        return 0;
    }
    fuzz::ForEachLevel(file, [](Board&, LevelRandom&) {});
    return 0;
}
