#pragma once
// Where the level selector's buttons lead.

#include <optional>
#include <string_view>

namespace quendle {

enum class LevelButton { Up100, Up10, Up1, Down100, Down10, Down1 };

// The level a selector button leads to, or nothing when the button cannot move
// (the upper buttons on the last level, the lower ones on level 1). Only one
// up wraps round from the last level to the first.
std::optional<int> LevelAfter(LevelButton button, int level, int levelCount);

// The next (up) or previous unsolved level: steps round the levels from the
// current one, which is looked at last; with every level solved it comes back
// to the current one. solvedFlags holds '1' for every solved level.
int UnsolvedLevel(bool up, int level, int levelCount, std::string_view solvedFlags);

}  // namespace quendle
