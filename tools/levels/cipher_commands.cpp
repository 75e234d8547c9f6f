// encipher, decipher, pack, unpack: moving lines between plain and enciphered form.

#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>

#include "command_support.h"
#include "commands.h"
#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "level/safe_file.h"

namespace quendle::tool {
namespace {

int KeyOption(const Args& args) {
    if (args.empty()) return kLevelFileKey;
    if (args.size() == 2 && args[0] == "--key") {
        const int key = ParseInt(args[1], "the key");
        if (key == INT32_MIN) throw UsageError{"the key is out of range"};
        return key;
    }
    throw UsageError{"expected no arguments or --key K"};
}

// Each standard-input line becomes its transform, written with CR LF.
int TransformStandardInput(const Args& args, int sign) {
    const int key = KeyOption(args);
    TChiffre cipher;
    cipher.Init("", key);
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const int signedKey = sign * key;  // -K deciphers, so a negative K reverses the direction
    for (const std::string& line : SplitLines(input)) std::cout << cipher.Transform(line, signedKey) << "\r\n";
    return std::cout.flush() ? 0 : 1;
}

}  // namespace

int Encipher(const Args& args) { return TransformStandardInput(args, +1); }
int Decipher(const Args& args) { return TransformStandardInput(args, -1); }

int Pack(const Args& args) {
    if (args.size() != 2) throw UsageError{"pack takes PLAIN and OUT"};
    const LevelFile plain = ReadPlainLevelText(args[0]);
    const LevelIndex index = IndexLevels(plain);
    const int count = index.Count();
    if (count == 0) throw LevelError(plain.name + ": no level in it (a level begins with an N line)");
    // Every level must load, so a broken level never reaches the game.
    Board board;
    LevelRandom random(1);
    for (int level = 1; level <= count; ++level) LoadLevel(board, plain, index, level, random);

    TChiffre cipher;
    cipher.Init("", kLevelFileKey);
    std::string text;
    for (const std::string& line : plain.lines) text += cipher.Encipher(line) + "\r\n";
    text += "\r\n";  // the reader stops at the end of the file before reading a last line
    WriteFileSafely(args[1], text, args[0]);
    return 0;
}

int Unpack(const Args& args) {
    if (args.size() != 1) throw UsageError{"unpack takes FILE"};
    LevelFile file = ReadGameLevelFile(args[0]);
    if (!file.lines.empty() && file.lines.back().empty()) file.lines.pop_back();
    for (const std::string& line : file.lines) std::cout << line << '\n';
    return std::cout.flush() ? 0 : 1;
}

}  // namespace quendle::tool
