/*
 * Converts between move letters and directions, and plays letters straight on MoveRules without
 * any view. A direction letter takes effect only when the move happens, and 'C' only when
 * NextCursor changes the figure.
 */
#include "play/move_letters.h"

#include "play/next_cursor.h"

namespace quendle {

std::optional<Direction> DirectionOfLetter(char letter) {
    switch (letter) {
    case 'R': return kEast;
    case 'U': return kNorth;
    case 'L': return kWest;
    case 'D': return kSouth;
    default: return std::nullopt;
    }
}

char LetterOf(Direction direction) {
    static constexpr char kLetters[] = {'R', 'U', 'L', 'D'};
    // Turned(direction, 0) brings any direction code into 0 .. 3 before it indexes the table.
    return kLetters[Turned(direction, 0)];
}

bool ExecuteLetter(MoveRules& rules, char letter) {
    if (const std::optional<Direction> direction = DirectionOfLetter(letter)) return rules.Move(*direction);
    // "C" is recorded exactly when another figure can be selected.
    if (letter == 'C') return NextCursor(rules.board());
    return false;
}

std::string ExecuteLetters(MoveRules& rules, std::string_view letters) {
    std::string record;
    for (char letter : letters)
        if (ExecuteLetter(rules, letter)) record += letter;
    return record;
}

}  // namespace quendle
