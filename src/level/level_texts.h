#pragma once
// Texts and queries about the loaded level that the window shows.

#include <filesystem>
#include <string>
#include <vector>

#include "level/board.h"

namespace quendle {

// The window caption: program, game name (or "Noname") and level name, in
// German when languageIndex is 1 and in English otherwise. Windows-1252 bytes.
std::string CaptionText(const Board& board, int languageIndex);

// The film file of a level: programFolder/films/<level>.qnf.
std::filesystem::path FilmFilePath(const std::filesystem::path& programFolder, int levelNumber);

// The film button is offered when the level has a stored solution or a film file.
bool FilmAvailable(const Board& board, const std::filesystem::path& programFolder);

// The level as loaded, as plain level text: N, S (when present), F rows, then
// boxes, blocks that have not sunk, turnstiles and figures in number order.
std::vector<std::string> DumpLevel(const Board& board, bool withSolution = true);

}  // namespace quendle
