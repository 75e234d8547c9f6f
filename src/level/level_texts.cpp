/*
 * Builds what the window shows about a loaded Board: the caption, the film file path and whether a
 * film exists, and the level as plain level text. DumpLevel writes one F line per board row
 * through CellCharacter and one letter-plus-digits line per object through Fields.
 */
#include "level/level_texts.h"

#include <cstdio>

namespace quendle {

std::string CaptionText(const Board& board, int languageIndex) {
    // Any languageIndex other than 1 gives English.
    const bool german = languageIndex == 1;
    std::string caption = "Quendle V2.3  -  ";
    caption += german ? "Spiel:  " : "Game:  ";
    if (!board.GameName.empty()) caption += board.GameName + "  -  ";
    else caption += german ? "Unbenannt  -  " : "Noname  -  ";
    caption += german ? "Stufe:  " : "Level:  ";
    caption += board.LevelName;
    return caption;
}

// Level 7 in folder /q gives /q/films/7.qnf; the number is written without padding.
std::filesystem::path FilmFilePath(const std::filesystem::path& programFolder, int levelNumber) {
    return programFolder / "films" / (std::to_string(levelNumber) + ".qnf");
}

bool FilmAvailable(const Board& board, const std::filesystem::path& programFolder) {
    // A stored solution is enough, so the disk is only checked without one; the error_code
    // overload turns a failing check into false instead of an exception.
    if (!board.StoredSolution.empty()) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(FilmFilePath(programFolder, board.LevelNumber), ec);
}

namespace {

// Negative terrain is wall, and every value matched by none of these tests reads as floor.
char CellCharacter(int terrain) {
    if (terrain < 0) return '#';
    if (terrain == kDestination) return 'D';
    if (terrain == kWater) return 'W';
    if (terrain >= kPyramidFirst) return 'P';
    return ' ';
}

// Each value is printed with at least two digits: Fields('B', {3, 12}) gives "B0312".
std::string Fields(char kind, std::initializer_list<int> values) {
    std::string line(1, kind);
    for (int v : values) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", v);
        line += text;
    }
    return line;
}

}  // namespace

std::vector<std::string> DumpLevel(const Board& board, bool withSolution) {
    std::vector<std::string> lines;
    lines.push_back("N" + board.LevelName);
    if (withSolution && !board.StoredSolution.empty()) lines.push_back("S" + board.StoredSolution);
    for (int r = 0; r < board.BoardHeight; ++r) {
        std::string row = "F";
        for (int c = 0; c < board.BoardWidth; ++c) row += CellCharacter(board.TerrainAt(r, c));
        lines.push_back(row);
    }
    // Boxes, blocks, turnstiles and figures are numbered from 1, so index 0 is never written.
    for (int n = 1; n <= board.BoxCount; ++n) lines.push_back(Fields('B', {board.Boxes[n].Col, board.Boxes[n].Row}));
    for (int n = 1; n <= board.BlockCount; ++n) {
        const BlockRecord& k = board.Blocks[n];
        // A block with zero width is left out.
        if (k.Width > 0) lines.push_back(Fields('K', {k.Width, k.Height, k.Col, k.Row}));
    }
    for (int n = 1; n <= board.TurnstileCount; ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        lines.push_back(Fields('D', {t.Type, t.Orientation, t.Col, t.Row}));
    }
    for (int n = 1; n <= board.CursorCount; ++n)
        lines.push_back(Fields('C', {board.Cursors[n].Col, board.Cursors[n].Row}));
    return lines;
}

}  // namespace quendle
