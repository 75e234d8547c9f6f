#pragma once
// Move letters as films, stored solutions and the move record spell them:
// "R", "U", "L", "D" a move, "C" the selection of the next figure.

#include <optional>
#include <string>
#include <string_view>

#include "play/move_rules.h"

namespace quendle {

// The direction of "R", "U", "L" or "D"; nothing for any other character.
std::optional<Direction> DirectionOfLetter(char letter);
char LetterOf(Direction direction);

// Executes one letter as a film replay does: a move letter moves, "C" selects
// the next figure, anything else does nothing. Returns true when the letter
// took effect, that is when the keyboard would have recorded it.
bool ExecuteLetter(MoveRules& rules, char letter);

// Executes every letter, also after the level is solved. Returns the letters
// that took effect. The board's MoveRecord is left alone.
std::string ExecuteLetters(MoveRules& rules, std::string_view letters);

}  // namespace quendle
