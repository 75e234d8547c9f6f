/*
 * Turns small text pictures into boards and boards back into pictures for tests. A picture becomes
 * level text, with a name line, one terrain row per picture row and then box, block, turnstile and
 * figure lines, which LoadLevel loads with a fixed seed. PictureOf draws a board in the same
 * characters. Rotated, Flipped and their move counterparts let one scenario be checked in every
 * orientation, while Inconsistencies and Fingerprint inspect a board for bookkeeping errors or for
 * any change in its state.
 */
#include "board_picture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "level/level_file.h"
#include "level/level_loader.h"
#include "level/turnstile_arms.h"

namespace quendle::test {
namespace {

// Blocks are drawn with the letters A to J; a lowercase letter marks a block cell standing on
// water.
constexpr char kFirstBlock = 'A';
constexpr char kLastBlock = 'J';

bool IsBlockLetter(char c) {
    // The character goes through unsigned char because toupper is undefined for negative char
    // values.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper >= kFirstBlock && upper <= kLastBlock;
}

// Maps a picture character to its terrain letter in level text; pieces stand on plain floor, and
// '+' and '*' are a figure or a box on a destination. Unknown characters throw, so a mistyped
// picture fails loudly.
char LevelTerrain(char c) {
    switch (c) {
    case '#': return '#';
    case '.': case '+': case '*': return 'D';
    case '~': return 'W';
    case '^': return 'P';
    case ' ': case '@': case '&': case '$': case 'O': case '-': case '|': return ' ';
    default:
        if (IsBlockLetter(c)) return std::islower(static_cast<unsigned char>(c)) ? 'W' : ' ';
        throw std::invalid_argument(std::string("unknown picture character '") + c + "'");
    }
}

// Builds a level line from a kind letter and each value printed with at least two digits:
// Fields('K', {2, 1, 3, 0}) gives K02010300.
std::string Fields(char kind, std::initializer_list<int> values) {
    std::string line(1, kind);
    for (int v : values) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", v);
        line += text;
    }
    return line;
}

// Type and orientation of the turnstile whose arms point in these directions.
std::pair<int, int> TurnstileOf(const std::vector<int>& arms) {
    // Tries types 0 to 4 in each orientation and returns the first whose arm count equals the arms
    // found and which has every one of them; with distinct directions that is the same set. Throws
    // if nothing matches.
    for (int type = 0; type <= 4; ++type) {
        for (int o = 0; o < 4; ++o) {
            const TurnstileArms a = ArmsOf(type, o);
            if (a.count != static_cast<int>(arms.size())) continue;
            if (std::all_of(arms.begin(), arms.end(), [&](int d) { return a.Has(d); })) return {type, o};
        }
    }
    throw std::invalid_argument("a turnstile without arms");
}

char TerrainCharacter(int terrain) {
    // Negative terrain draws as wall; destination and water are tested before the pyramid range.
    if (terrain < 0) return '#';
    if (terrain == kDestination) return '.';
    if (terrain == kWater) return '~';
    if (terrain >= kPyramidFirst) return '^';
    return ' ';
}

}  // namespace

Board BoardFromLevelText(const std::vector<std::string>& lines) {
    LevelFile file;
    file.name = "picture";
    file.lines = lines;
    Board board;
    // The same seed on every call keeps any random choice made while loading repeatable.
    LevelRandom random(7);
    LoadLevel(board, file, 1, random);
    return board;
}

Board BoardFromPicture(const Picture& picture) {
    // The column count comes from the first row, and each row is checked against it as it is
    // reached.
    if (picture.empty()) throw std::invalid_argument("an empty picture");
    const int rows = static_cast<int>(picture.size());
    const int cols = static_cast<int>(picture[0].size());
    // Out-of-range neighbours read as wall, so arm detection at the picture's edge finds no arm
    // there.
    auto at = [&](int r, int c) -> char {
        return r >= 0 && r < rows && c >= 0 && c < cols ? picture[r][c] : '#';
    };
    std::vector<std::string> lines = {"Npicture"};
    std::vector<std::string> current, figures, boxes, turnstiles;
    std::map<char, std::vector<std::pair<int, int>>> blockCells;
    for (int r = 0; r < rows; ++r) {
        if (static_cast<int>(picture[r].size()) != cols) throw std::invalid_argument("rows of different lengths");
        std::string terrain = "F";
        for (int c = 0; c < cols; ++c) {
            const char ch = picture[r][c];
            terrain += LevelTerrain(ch);
            // Coordinates are written column first, then row; a figure on a destination is still
            // the current figure.
            if (ch == '@' || ch == '+') current.push_back(Fields('C', {c, r}));
            if (ch == '&') figures.push_back(Fields('C', {c, r}));
            if (ch == '$' || ch == '*') boxes.push_back(Fields('B', {c, r}));
            // Both cases of a letter are gathered as one block, so a block may lie partly on
            // water.
            if (IsBlockLetter(ch)) blockCells[static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))].push_back({r, c});
            if (ch == 'O') {
                std::vector<int> arms;
                // Arms are gathered in east, north, west, south order, but TurnstileOf matches
                // them as a set, so the order does not matter.
                if (at(r, c + 1) == '-') arms.push_back(kEast);
                if (at(r - 1, c) == '|') arms.push_back(kNorth);
                if (at(r, c - 1) == '-') arms.push_back(kWest);
                if (at(r + 1, c) == '|') arms.push_back(kSouth);
                const auto [type, orientation] = TurnstileOf(arms);
                turnstiles.push_back(Fields('D', {type, orientation, c, r}));
            }
        }
        lines.push_back(terrain);
    }
    // At most one current figure is allowed; other figures are drawn with '&'.
    if (current.size() > 1) throw std::invalid_argument("more than one current figure");
    // After the terrain rows the lines follow a fixed order: boxes, blocks, turnstiles, the
    // current figure, then the other figures.
    for (const std::string& line : boxes) lines.push_back(line);
    // The map visits letters in order, so A followed by C throws at C.
    char expected = kFirstBlock;
    for (const auto& [letter, cells] : blockCells) {
        if (letter != expected++) throw std::invalid_argument("block letters must run from A without a gap");
        int top = rows, left = cols, bottom = -1, right = -1;
        for (const auto& [r, c] : cells) {
            top = std::min(top, r), left = std::min(left, c), bottom = std::max(bottom, r), right = std::max(right, c);
        }
        // A block must fill its bounding box: an L of three cells has a 2 x 2 box of four cells
        // and is rejected.
        if (static_cast<int>(cells.size()) != (bottom - top + 1) * (right - left + 1))
            throw std::invalid_argument(std::string("block ") + letter + " is not a filled rectangle");
        // The block line holds width, height, then left column and top row.
        lines.push_back(Fields('K', {right - left + 1, bottom - top + 1, left, top}));
    }
    for (const std::string& line : turnstiles) lines.push_back(line);
    for (const std::string& line : current) lines.push_back(line);
    for (const std::string& line : figures) lines.push_back(line);
    return BoardFromLevelText(lines);
}

Picture PictureOf(const Board& board) {
    Picture picture;
    for (int r = 0; r < board.BoardHeight; ++r) {
        std::string row;
        for (int c = 0; c < board.BoardWidth; ++c) {
            const int terrain = board.TerrainAt(r, c);
            const int object = board.ObjectAt(r, c);
            // '?' marks an object code that none of the branches recognises.
            char ch = '?';
            if (object == kEmpty) {
                ch = TerrainCharacter(terrain);
            } else if (IsCursorCode(object)) {
                // Figures other than the current one draw as '&'; the current one draws as '+' on
                // a destination and '@' elsewhere.
                ch = object - kCursorBase != board.CurrentCursor ? '&' : terrain == kDestination ? '+' : '@';
            } else if (IsBoxCode(object)) {
                ch = terrain == kDestination ? '*' : '$';
            } else if (IsBlockCode(object)) {
                // Block 1 is A, block 2 is B, and so on; on water the letter is lowercased, as
                // BoardFromPicture reads it.
                ch = static_cast<char>(kFirstBlock + object - kBlockBase - 1);
                if (terrain == kWater) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            } else if (IsTurnstileCode(object)) {
                const TurnstileRecord& t = board.Turnstiles[object - kTurnstileBase];
                // A cell holding a turnstile's code is its centre, an arm on the centre's row,
                // drawn '-', or an arm in its column, drawn '|'.
                ch = t.Row == r && t.Col == c ? 'O' : t.Row == r ? '-' : '|';
            }
            row += ch;
        }
        picture.push_back(row);
    }
    return picture;
}

Picture Rotated(const Picture& picture, int quarterTurns) {
    Picture result = picture;
    // Turns are brought into 0 to 3, so -1 means three quarter turns.
    for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
        const Picture old = result;
        const int height = static_cast<int>(old.size());
        const int width = height > 0 ? static_cast<int>(old[0].size()) : 0;
        result.assign(static_cast<std::size_t>(width), std::string(static_cast<std::size_t>(height), ' '));
        for (int r = 0; r < width; ++r) {
            for (int c = 0; c < height; ++c) {
                // Each turn is counter-clockwise: the rightmost column, read top to bottom,
                // becomes the top row read left to right, and horizontal and vertical arms swap
                // characters.
                char ch = old[c][width - 1 - r];
                if (ch == '-') ch = '|';
                else if (ch == '|') ch = '-';
                result[r][c] = ch;
            }
        }
    }
    return result;
}

// Turns the picture upside down by reversing row order; arm characters need no change.
Picture Flipped(const Picture& picture) { return Picture(picture.rbegin(), picture.rend()); }

std::string RotatedMoves(std::string_view moves, int quarterTurns) {
    static constexpr char kLetters[] = "RULD";
    std::string result;
    for (char m : moves) {
        // Finds the move among R, U, L and D, and each quarter turn shifts it one place along, so
        // R becomes U and D wraps to R, matching Rotated. Other characters pass through unchanged.
        const char* at = std::char_traits<char>::find(kLetters, 4, m);
        result += at ? kLetters[((at - kLetters) + quarterTurns % 4 + 4) % 4] : m;
    }
    return result;
}

std::string FlippedMoves(std::string_view moves) {
    std::string result(moves);
    // An upside-down flip swaps up and down only; left and right stay.
    for (char& m : result) m = m == 'U' ? 'D' : m == 'D' ? 'U' : m;
    return result;
}

// Joins the rows with newlines so a failure message can print the picture.
std::string Text(const Picture& picture) {
    std::string text;
    for (const std::string& row : picture) text += row + "\n";
    return text;
}

std::string Inconsistencies(const Board& board) {
    std::ostringstream problems;
    // Value-initialised, then filled with the code each piece claims for its cells, so that codes
    // no piece claims can be found afterwards.
    Grid expected{};
    // Reports a piece outside the grid or a cell whose code differs from the piece's, and records
    // the piece's code as expected; if two pieces claim one cell, the grid holds only one code, so
    // at least one of them is reported.
    auto claim = [&](int row, int col, int code, const std::string& what) {
        if (!Board::InGrid(row, col)) {
            problems << what << " lies outside the grid\n";
            return;
        }
        if (board.ObjectGrid[row][col] != code)
            problems << what << " at row " << row << ", column " << col << " finds code " << board.ObjectGrid[row][col] << "\n";
        expected[row][col] = code;
    };
    for (int n = 1; n <= board.BoxCount; ++n) claim(board.Boxes[n].Row, board.Boxes[n].Col, kBoxBase + n, "box " + std::to_string(n));
    for (int n = 1; n <= board.BlockCount; ++n) {
        const BlockRecord& k = board.Blocks[n];
        for (int r = k.Row; r < k.Row + k.Height && k.Width > 0; ++r)
            for (int c = k.Col; c < k.Col + k.Width; ++c) claim(r, c, kBlockBase + n, "block " + std::to_string(n));
    }
    for (int n = 1; n <= board.TurnstileCount; ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        claim(t.Row, t.Col, kTurnstileBase + n, "centre of turnstile " + std::to_string(n));
        const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
        // Arm cells are offset from the centre by the row and column step of each arm direction.
        for (int i = 0; i < arms.count; ++i)
            claim(t.Row + kDirRow[arms.directions[i]], t.Col + kDirCol[arms.directions[i]], kTurnstileBase + n,
                  "arm of turnstile " + std::to_string(n));
    }
    for (int n = 1; n <= board.CursorCount; ++n)
        claim(board.Cursors[n].Row, board.Cursors[n].Col, kCursorBase + n, "figure " + std::to_string(n));
    // Any cell whose code differs from the claims is reported, including a code left where no
    // piece stands.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (board.ObjectGrid[r][c] != expected[r][c])
                problems << "row " << r << ", column " << c << " holds code " << board.ObjectGrid[r][c]
                         << " that no piece claims\n";
    // Empty text means the grid and the piece records agree.
    return problems.str();
}

// Serialises both grids, every record slot up to the maximum counts with unused slots included,
// and the current figure, play state and move record, so two boards with equal fingerprints agree
// in all of these.
std::string Fingerprint(const Board& board) {
    std::ostringstream text;
    for (const Grid* grid : {&board.TerrainGrid, &board.ObjectGrid})
        for (const auto& row : *grid) {
            for (int v : row) text << v << ' ';
            text << '\n';
        }
    for (int n = 1; n <= kMaxBoxes; ++n) text << "B" << board.Boxes[n].Col << ',' << board.Boxes[n].Row << ' ';
    for (int n = 1; n <= kMaxBlocks; ++n) {
        const BlockRecord& k = board.Blocks[n];
        text << "K" << k.Width << ',' << k.Height << ',' << k.Col << ',' << k.Row << ' ';
    }
    for (int n = 1; n <= kMaxTurnstiles; ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        text << "D" << t.Type << ',' << t.Orientation << ',' << t.Col << ',' << t.Row << ' ';
    }
    for (int n = 1; n <= kMaxCursors; ++n) text << "C" << board.Cursors[n].Col << ',' << board.Cursors[n].Row << ' ';
    // int{} prints the play state as a number, and the braces reject any narrowing conversion.
    text << "\ncurrent " << board.CurrentCursor << " state " << int{board.PlayState} << " record " << board.MoveRecord;
    return text.str();
}

}  // namespace quendle::test
