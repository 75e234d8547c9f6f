#pragma once
// Keys beyond the arrows, Space, Backspace and Enter: W/A/S/D and the number
// pad walk, Ctrl+Z undoes, Ctrl+Y and Shift+Backspace redo, Home and End undo
// and redo everything; F11, Escape and Ctrl+Q act on the window; +, -,
// Space, Right and Escape steer a running replay.

#include <Qt>
#include <optional>

#include "play/play_controller.h"

namespace quendle {

// The game key for a key that only these comforts know; nothing for every
// other key, which keeps its old meaning.
std::optional<GameKey> ComfortGameKey(int key, Qt::KeyboardModifiers modifiers);

enum class WindowKey { None, ToggleFullScreen, LeaveFullScreen, Quit };
WindowKey WindowKeyOf(int key, Qt::KeyboardModifiers modifiers, bool fullScreen);

enum class ReplayKey { None, Faster, Slower, Pause, Step, Stop };
ReplayKey ReplayKeyOf(int key);

}  // namespace quendle
