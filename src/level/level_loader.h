#pragma once
// Loads one level of the level file into the Board.

#include "level/board.h"
#include "level/level_file.h"
#include "level/level_random.h"

namespace quendle {

// Fills the board from level `levelNumber` (1-based) of the file. Checks the
// grammar and the limits of the board; on any fault it throws LevelError and
// leaves the board as it was. Sets LevelNumber, LevelName, StoredSolution, the
// grids, the piece records, CurrentCursor, PlayState 0 and an empty MoveRecord.
void LoadLevel(Board& board, const LevelFile& file, int levelNumber, LevelRandom& random);

// The same with the file's index built once by the caller, for passes over
// many levels of one file.
void LoadLevel(Board& board, const LevelFile& file, const LevelIndex& index, int levelNumber, LevelRandom& random);

// Reads the level file and loads the level from it.
void LoadLevel(Board& board, const std::filesystem::path& levelFile, const TChiffre& cipher,
               int levelNumber, LevelRandom& random);

}  // namespace quendle
