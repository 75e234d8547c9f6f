#pragma once
// The standard Sokoban text format: "#" wall, " " "-" "_" floor, "." goal,
// "$" box, "*" box on goal, "@" player, "+" player on goal. Levels are
// separated by blank lines or comment lines; rows may be written with run
// lengths ("4#"), tabs, and "|" between rows. A "Title:" line after a level or
// the last comment line before it names it.

#include <string>
#include <string_view>
#include <vector>

#include "level/board.h"

namespace quendle {

struct XsbLevel {
    std::string title;
    std::vector<std::string> rows;
    int firstLine = 0;  // 1-based line of its first row, for messages
};

std::vector<XsbLevel> ParseXsb(std::string_view text);

// The level as plain level text (N, F, B, C lines). The outside of the level
// and the walls around it become cells that are not part of the board; walls
// standing free inside it become pyramids. Throws LevelError with the reason
// when the level does not fit the board (size, box count, one player).
std::vector<std::string> XsbToPlain(const XsbLevel& level);

// A loaded level as XSB rows. Throws LevelError when the level holds water,
// blocks, turnstiles or more than one figure.
std::vector<std::string> BoardToXsb(const Board& board);

}  // namespace quendle
