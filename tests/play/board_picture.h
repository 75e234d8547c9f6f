#pragma once
// Boards drawn as small text pictures, one character per cell, for tests that
// read like the position they describe:
//
//   '#' no cell   ' ' floor   '.' destination   '~' water   '^' pyramid
//   '@' the current figure, '+' the current figure on a destination
//   '&' another figure
//   '$' a box, '*' a box on a destination
//   'A' .. 'J' a block (one letter per block, filling its rectangle; block 1 is
//              'A'), in lower case where the cell is water
//   'O' a turnstile's centre, '-' and '|' its arms; type and orientation
//       follow from the arms
//
// Pieces stand on floor unless the character says otherwise. A picture of a
// board after moves shows a turnstile arm or a block on a destination like
// one on floor.

#include <string>
#include <string_view>
#include <vector>

#include "level/board.h"

namespace quendle::test {

using Picture = std::vector<std::string>;

// Loads the picture as a level through the level loader. The current figure
// is figure 1; other figures, boxes and turnstiles are numbered in reading
// order. Throws std::invalid_argument for a picture it cannot read.
Board BoardFromPicture(const Picture& picture);

// Loads a level written in the level file's own plain text (N, S, F, B, K,
// D and C lines).
Board BoardFromLevelText(const std::vector<std::string>& lines);

Picture PictureOf(const Board& board);

// Turned counter-clockwise by quarter turns; arms turn with it.
Picture Rotated(const Picture& picture, int quarterTurns);
// Turned upside down (top row last).
Picture Flipped(const Picture& picture);

// Move letters of a rotated or flipped picture.
std::string RotatedMoves(std::string_view moves, int quarterTurns);
std::string FlippedMoves(std::string_view moves);

// One line per row, for messages and comparisons.
std::string Text(const Picture& picture);

// Every piece record agrees with the object grid and no cell holds a code that
// no piece claims. Returns the disagreements, empty when there are none.
std::string Inconsistencies(const Board& board);

// Grids, piece records and the current figure as text, to show that a refused
// move changed nothing at all.
std::string Fingerprint(const Board& board);

}  // namespace quendle::test
