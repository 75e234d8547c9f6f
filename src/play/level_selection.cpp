/*
 * Pure arithmetic on 1-based level numbers up to levelCount for the selector's buttons; nothing
 * here touches the board.
 */
#include "play/level_selection.h"

#include <algorithm>

namespace quendle {

std::optional<int> LevelAfter(LevelButton button, int level, int levelCount) {
    switch (button) {
    case LevelButton::Up100:
    case LevelButton::Up10: {
        if (level >= levelCount) return std::nullopt;
        const int step = button == LevelButton::Up100 ? 100 : 10;
        // The result is capped at the last level: on level 95 of 100, Up10 gives 100, and a second
        // Up10 then gives nothing.
        return std::min(level + step, levelCount);
    }
    // Up1 on the last level wraps to level 1.
    case LevelButton::Up1: return level >= levelCount ? 1 : level + 1;
    case LevelButton::Down100:
    case LevelButton::Down10: {
        if (level <= 1) return std::nullopt;
        const int step = button == LevelButton::Down100 ? 100 : 10;
        return std::max(level - step, 1);
    }
    case LevelButton::Down1: return level <= 1 ? std::nullopt : std::optional<int>(level - 1);
    }
    return std::nullopt;
}

int UnsolvedLevel(bool up, int level, int levelCount, std::string_view solvedFlags) {
    // With no levels, the current number comes back unchanged.
    if (levelCount < 1) return level;
    // At most levelCount steps, so with every level solved the loop ends on the starting level
    // after a full circle. Example: three levels, at level 2, flags "111", going up visits 3, 1, 2
    // and returns 2.
    for (int steps = 1; steps <= levelCount; ++steps) {
        if (up) level = level >= levelCount ? 1 : level + 1;
        else level = level <= 1 ? levelCount : level - 1;
        const auto index = static_cast<std::size_t>(level - 1);
        // A level past the end of the flags has no mark yet: unsolved.
        if (index >= solvedFlags.size() || solvedFlags[index] == '0') break;
    }
    return level;
}

}  // namespace quendle
