/*
 * Translates a Qt key and its modifiers into a game, window or replay action. The three functions
 * are pure lookups that keep no state, and each reports "nothing" for keys it does not handle.
 */
#include "ui/comfort_keys.h"

namespace quendle {

std::optional<GameKey> ComfortGameKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Ctrl alone gives Z for undo (sent as Backspace) and Y for redo. Any other Ctrl key gives
    // nothing, and so does any combination with Alt.
    if (control && !alt) {
        if (key == Qt::Key_Z) return GameKey::Backspace;
        if (key == Qt::Key_Y) return GameKey::Redo;
        return std::nullopt;
    }
    if (control || alt) return std::nullopt;
    // Plain Backspace falls through and gives nothing, so it keeps its old meaning; with Shift it
    // redoes.
    if (key == Qt::Key_Backspace && modifiers.testFlag(Qt::ShiftModifier)) return GameKey::Redo;
    // The number pad with Num Lock on sends digits.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        // Other pad digits, such as 5, fall through to the letter switch, which gives nothing for
        // them.
        switch (key) {
            case Qt::Key_4:
                return GameKey::Left;
            case Qt::Key_8:
                return GameKey::Up;
            case Qt::Key_6:
                return GameKey::Right;
            case Qt::Key_2:
                return GameKey::Down;
            case Qt::Key_7:
                return GameKey::UndoAll;  // Home on the pad
            case Qt::Key_1:
                return GameKey::RedoAll;  // End on the pad
            default:
                break;
        }
    }
    // Shift is not excluded, so Shift+W still walks up.
    switch (key) {
        case Qt::Key_A:
            return GameKey::Left;
        case Qt::Key_W:
            return GameKey::Up;
        case Qt::Key_D:
            return GameKey::Right;
        case Qt::Key_S:
            return GameKey::Down;
        case Qt::Key_Home:
            return GameKey::UndoAll;
        case Qt::Key_End:
            return GameKey::RedoAll;
        case Qt::Key_Escape:
            return GameKey::Escape;
        default:
            return std::nullopt;
    }
}

WindowKey WindowKeyOf(int key, Qt::KeyboardModifiers modifiers, bool fullScreen) {
    // F11 toggles whatever modifiers are held.
    if (key == Qt::Key_F11) return WindowKey::ToggleFullScreen;
    // Escape counts here only in full screen.
    if (key == Qt::Key_Escape && fullScreen) return WindowKey::LeaveFullScreen;
    if (key == Qt::Key_Q && modifiers.testFlag(Qt::ControlModifier)) return WindowKey::Quit;
    return WindowKey::None;
}

// Modifiers are not looked at, so Shift+minus arriving as Underscore still slows the replay.
ReplayKey ReplayKeyOf(int key) {
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return ReplayKey::Faster;  // + without Shift on many layouts
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return ReplayKey::Slower;
        case Qt::Key_Space:
            return ReplayKey::Pause;
        case Qt::Key_Right:
        case Qt::Key_D:
            return ReplayKey::Step;
        case Qt::Key_Escape:
            return ReplayKey::Stop;
        default:
            return ReplayKey::None;
    }
}

}  // namespace quendle
