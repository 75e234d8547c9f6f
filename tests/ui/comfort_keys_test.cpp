/*
 * Checks the keyboard tables: which key and modifier pairs ComfortGameKey turns into game keys and
 * which it leaves alone. It also checks what WindowKeyOf reports with and without full screen, and
 * what ReplayKeyOf gives during a replay. Keys that must stay unmapped are expected as
 * std::nullopt or None.
 */
#include "ui/comfort_keys.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(ComfortKeys, MapExtraKeysToGameKeysAndLeaveTheRestAlone) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<GameKey> expected;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The table mixes mapped keys with keys that must stay unmapped, such as Ctrl+D and the plain
    // arrows.
    const Case cases[] = {
        {Qt::Key_W, none, GameKey::Up},
        {Qt::Key_A, none, GameKey::Left},
        {Qt::Key_S, Qt::ShiftModifier, GameKey::Down},  // shift is ignored, as for the arrows
        {Qt::Key_D, none, GameKey::Right},
        {Qt::Key_H, none, std::nullopt},  // free for the hint
        {Qt::Key_8, Qt::KeypadModifier, GameKey::Up},
        {Qt::Key_2, Qt::KeypadModifier, GameKey::Down},
        {Qt::Key_8, none, std::nullopt},  // the digit row is no pad
        {Qt::Key_Z, Qt::ControlModifier, GameKey::Backspace},
        {Qt::Key_Y, Qt::ControlModifier, GameKey::Redo},
        {Qt::Key_Backspace, Qt::ShiftModifier, GameKey::Redo},
        {Qt::Key_Backspace, none, std::nullopt},  // plain undo stays the design's
        {Qt::Key_Home, none, GameKey::UndoAll},
        {Qt::Key_End, none, GameKey::RedoAll},
        {Qt::Key_Escape, none, GameKey::Escape},
        {Qt::Key_D, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Left, none, std::nullopt},
    };
    // On failure the message prints the key in hex and the modifier bits, which names the failing
    // case among the seventeen.
    for (const Case& c : cases)
        EXPECT_EQ(ComfortGameKey(c.key, c.modifiers), c.expected) << std::hex << c.key << " " << c.modifiers.toInt();
}

TEST(ComfortKeys, WindowKeys) {
    EXPECT_EQ(WindowKeyOf(Qt::Key_F11, Qt::NoModifier, false), WindowKey::ToggleFullScreen);
    EXPECT_EQ(WindowKeyOf(Qt::Key_F11, Qt::NoModifier, true), WindowKey::ToggleFullScreen);
    // Escape leaves full screen only when the third argument says the window is in full screen;
    // otherwise it maps to nothing.
    EXPECT_EQ(WindowKeyOf(Qt::Key_Escape, Qt::NoModifier, true), WindowKey::LeaveFullScreen);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Escape, Qt::NoModifier, false), WindowKey::None);
    // Ctrl+Q quits, while plain Q does nothing.
    EXPECT_EQ(WindowKeyOf(Qt::Key_Q, Qt::ControlModifier, false), WindowKey::Quit);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Q, Qt::NoModifier, false), WindowKey::None);
}

TEST(ComfortKeys, ReplayKeys) {
    EXPECT_EQ(ReplayKeyOf(Qt::Key_Plus), ReplayKey::Faster);
    EXPECT_EQ(ReplayKeyOf(Qt::Key_Minus), ReplayKey::Slower);
    EXPECT_EQ(ReplayKeyOf(Qt::Key_Space), ReplayKey::Pause);
    EXPECT_EQ(ReplayKeyOf(Qt::Key_Right), ReplayKey::Step);
    EXPECT_EQ(ReplayKeyOf(Qt::Key_Escape), ReplayKey::Stop);
    EXPECT_EQ(ReplayKeyOf(Qt::Key_Return), ReplayKey::None);  // Enter keeps going to the next level
}

}  // namespace
}  // namespace quendle
