/*
 * Table-driven checks of two level-number helpers: LevelAfter for the level buttons, and
 * UnsolvedLevel for finding a level whose flag is not solved.
 */
#include <gtest/gtest.h>

#include "play/level_selection.h"

namespace quendle {
namespace {

TEST(LevelAfter, MovesAndStopsAtTheEnds) {
    struct Case {
        LevelButton button;
        int level, count;
        std::optional<int> expected;
    };
    // Up buttons stop at the last level and Down buttons at level 1, giving no value when already
    // there. The one exception is Up1 at the last level, which wraps to 1; Down1 at level 1 does
    // not wrap.
    const Case cases[] = {
        {LevelButton::Up100, 95, 120, 120},    {LevelButton::Up100, 5, 120, 105},
        {LevelButton::Up100, 120, 120, {}},    {LevelButton::Up10, 119, 120, 120},
        {LevelButton::Up10, 120, 120, {}},     {LevelButton::Up1, 120, 120, 1},
        {LevelButton::Up1, 7, 120, 8},         {LevelButton::Down100, 1, 120, {}},
        {LevelButton::Down100, 50, 120, 1},    {LevelButton::Down10, 15, 120, 5},
        {LevelButton::Down10, 1, 120, {}},     {LevelButton::Down1, 1, 120, {}},
        {LevelButton::Down1, 2, 120, 1},       {LevelButton::Up1, 1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelAfter(c.button, c.level, c.count), c.expected)
            << static_cast<int>(c.button) << " from " << c.level;
}

TEST(UnsolvedLevel, SearchesRoundTheLevels) {
    struct Case {
        bool up;
        int level, count;
        const char* flags;
        int expected;
    };
    // The search wraps both ways: up from 4 finds 1, and down from 1 finds 4. It returns the
    // starting level when every flag is 1.
    const Case cases[] = {
        {true, 2, 4, "1101", 3},  {true, 2, 4, "1111", 2},  {true, 4, 4, "0111", 1},
        {false, 1, 4, "1110", 4}, {false, 3, 4, "0111", 1}, {false, 2, 4, "1111", 2},
        {true, 1, 4, "11", 3},  // flags shorter than the levels: unsolved
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnsolvedLevel(c.up, c.level, c.count, c.flags), c.expected) << c.flags << " from " << c.level;
}

}  // namespace
}  // namespace quendle
