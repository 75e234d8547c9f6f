/*
 * A help panel's text rows are translated into the game's level-file lines. The output is an N
 * name line, one F line per terrain row, then B, K, D and C lines for boxes, blocks, turnstiles
 * and figures, with two-digit column and row fields. Because At returns ' ' past any edge and ' '
 * maps to '#', short terrain rows are padded with wall up to the widest row. Pieces are gathered
 * in one row-major scan and written grouped by kind. Figure numbers therefore follow the row-major
 * order of '@' and '&', which CurrentFigureOf mirrors.
 */
#include "scene_level.h"

#include <cstdio>
#include <stdexcept>

#include "level/board.h"
#include "level/turnstile_arms.h"

namespace quendle::helppictures {

namespace {

// Reads past any edge or past the end of a short row return ' '. This lets callers probe
// neighbours without bounds checks.
char At(const std::vector<std::string>& rows, int r, int c) {
    if (r < 0 || c < 0 || r >= static_cast<int>(rows.size())) return ' ';
    const std::string& row = rows[static_cast<std::size_t>(r)];
    return c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : ' ';
}

int Columns(const Panel& panel) {
    std::size_t columns = 0;
    for (const auto& row : panel.terrain) columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

// Each value is printed with at least two digits after the kind letter. For example, Fields('K',
// {2, 1, 3, 0}) gives "K02010300".
std::string Fields(char kind, std::initializer_list<int> values) {
    std::string line(1, kind);
    for (int value : values) {
        char field[8];
        std::snprintf(field, sizeof field, "%02d", value);
        line += field;
    }
    return line;
}

// Any character not listed throws, so the terrain rows may use only these five characters.
char TerrainLetter(char scene) {
    switch (scene) {
        case '.':
            return ' ';
        case 'x':
            return 'D';
        case '~':
            return 'W';
        case '^':
            return 'P';
        case ' ':
            return '#';
        default:
            throw std::invalid_argument(std::string("unknown terrain '") + scene + "'");
    }
}

// The type and orientation whose arms are exactly the drawn ones.
std::string TurnstileLine(const Panel& panel, int r, int c) {
    // Each direction expects its own arm character: '-' east and west, '|' north and south.
    // drawn[d] checks the neighbour in direction d for that character.
    const char arms[] = {'-', '|', '-', '|'};  // east, north, west, south
    bool drawn[4];
    for (int d = 0; d < 4; ++d) drawn[d] = At(panel.pieces, r + kDirRow[d], c + kDirCol[d]) == arms[d];
    // All five types in all four orientations are tried, and the first whose arm set equals the
    // drawn arms exactly is taken. For example, arms drawn only east and west pick the first type
    // and orientation with exactly those two. The count > 0 test keeps an armless type from
    // matching a centre with no arms.
    for (int type = 0; type <= 4; ++type) {
        for (int orientation = 0; orientation < 4; ++orientation) {
            const TurnstileArms made = ArmsOf(type, orientation);
            bool same = made.count > 0;
            for (int d = 0; d < 4; ++d) same = same && made.Has(d) == drawn[d];
            if (same) return Fields('D', {type, orientation, c, r});
        }
    }
    throw std::invalid_argument("a turnstile whose arms no type has");
}

}  // namespace

std::vector<std::string> LevelLinesOf(const Panel& panel) {
    std::vector<std::string> lines = {"NHelp"};
    const int rows = static_cast<int>(panel.terrain.size());
    const int columns = Columns(panel);
    for (int r = 0; r < rows; ++r) {
        std::string row = "F";
        // Every F row has `columns` letters, so all terrain rows in the level are the same length.
        for (int c = 0; c < columns; ++c) row += TerrainLetter(At(panel.terrain, r, c));
        lines.push_back(row);
    }
    std::vector<std::string> blocks, boxes, turnstiles, figures;
    std::string blocksSeen;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const char piece = At(panel.pieces, r, c);
            // '-' and '|' only describe turnstile arms, and other characters that no test matches
            // add no line.
            if (piece == 'b') boxes.push_back(Fields('B', {c, r}));
            if (piece == 'o') turnstiles.push_back(TurnstileLine(panel, r, c));
            if (piece == '@' || piece == '&') figures.push_back(Fields('C', {c, r}));
            // Any capital letter names a block, and its first hit in the row-major scan is its
            // top-left cell. Width is counted along that row and height down that column only. For
            // example, "BB" above "BB" gives K02020..., and the interior cells are not read.
            if (piece >= 'A' && piece <= 'Z' && blocksSeen.find(piece) == std::string::npos) {
                // The block's first cell is its top-left one; it runs right and down.
                blocksSeen += piece;
                int width = 1, height = 1;
                while (At(panel.pieces, r, c + width) == piece) ++width;
                while (At(panel.pieces, r + height, c) == piece) ++height;
                blocks.push_back(Fields('K', {width, height, c, r}));
            }
        }
    }
    // Lines are grouped by kind in this order regardless of where the pieces stand on the board.
    for (const auto* kind : {&boxes, &blocks, &turnstiles, &figures})
        lines.insert(lines.end(), kind->begin(), kind->end());
    return lines;
}

// '&' figures before the first '@' are counted in the same row-major order LevelLinesOf uses. For
// example, two '&' ahead of '@' give 3. Columns come from the terrain, so pieces past the widest
// terrain row are ignored here just as there.
int CurrentFigureOf(const Panel& panel) {
    int figure = 0;
    for (int r = 0; r < static_cast<int>(panel.pieces.size()); ++r) {
        for (int c = 0; c < Columns(panel); ++c) {
            const char piece = At(panel.pieces, r, c);
            if (piece == '&') ++figure;
            if (piece == '@') return figure + 1;
        }
    }
    return 1;
}

}  // namespace quendle::helppictures
