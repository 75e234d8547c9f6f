#pragma once
// A help panel as a level of its own, in the level text the game packs into
// its level file, so the game's own loader builds its board.

#include <string>
#include <vector>

#include "scene.h"

namespace quendle::helppictures {

// The level lines of one panel: a name line, the terrain rows and a line for
// every box, block, turnstile and figure. Throws std::invalid_argument for a
// panel the level text cannot hold (stray letters, turnstile arms no type has).
std::vector<std::string> LevelLinesOf(const Panel& panel);

// The figure number (1-based, in the order of the figure lines) of the panel's
// current figure '@'; 1 when it has none.
int CurrentFigureOf(const Panel& panel);

}  // namespace quendle::helppictures
