// count and show: looking into a level file.

#include <iostream>

#include "command_support.h"
#include "commands.h"
#include "level/level_loader.h"
#include "level/level_texts.h"

namespace quendle::tool {

// Prints the level count of a plain or enciphered file.
int Count(const Args& args) {
    if (args.size() != 1) throw UsageError{"count takes FILE"};
    std::cout << CountLevels(ReadAnyLevelFile(args[0])) << '\n';
    return 0;
}

// Loads the given level with LevelRandom(1) and prints its board dump line by line.
int Show(const Args& args) {
    if (args.size() != 2) throw UsageError{"show takes FILE and LEVEL"};
    const int level = ParseInt(args[1], "LEVEL");
    Board board;
    LevelRandom random(1);
    LoadLevel(board, ReadAnyLevelFile(args[0]), level, random);
    for (const std::string& line : DumpLevel(board)) std::cout << line << '\n';
    return 0;
}

}  // namespace quendle::tool
