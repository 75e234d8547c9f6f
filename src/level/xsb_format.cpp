/*
 * Reads Sokoban XSB text into levels and converts between those levels, the program's own level
 * text and a Board. ParseXsb splits the text into lines, joins consecutive board lines found by
 * BoardRows into one XsbLevel, and names it from the comment or Title: lines around it. XsbToPlain
 * flood-fills from the edge to tell outside floor from the interior and framing walls from walls
 * standing inside, then writes N, F, B and C lines. BoardToXsb goes the other way. Both
 * conversions throw LevelError for a level they cannot hold.
 */
#include "level/xsb_format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "level/level_error.h"

namespace quendle {
namespace {

// '-' and '_' are alternate floor characters; digits, tabs and '|' are handled in BoardRows before
// this set is consulted.
constexpr std::string_view kBoardCharacters = "#@+$*. -_";

// Removing '\r' lets files with CRLF line ends parse.
std::string_view TrimRight(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

std::string Trim(std::string_view text) {
    text = TrimRight(text);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return std::string(text);
}

// Matches "title:" in any letter case; lines shorter than six characters never match.
bool StartsWithTitle(std::string_view line) {
    if (line.size() < 6) return false;
    std::string head(line.substr(0, 6));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head == "title:";
}

// A row as it is meant: run lengths ("4#" for "####") spelt out, tabs as
// spaces up to the next multiple of eight, and "|" splitting rows written on
// one line. Nothing when the line is no row of a level. A run never makes a row
// longer than kLongestRow, which is far beyond any board, so the row is still
// refused as too wide without taking the memory a huge count asks for.
constexpr std::size_t kLongestRow = 1000;

// "3#|#@#" gives the rows "###" and "#@#". A count left before '|', a tab or the line end, any
// other character, or no '#' in any row makes the line no board line, so blank lines and text
// never count.
std::optional<std::vector<std::string>> BoardRows(std::string_view line) {
    std::vector<std::string> rows(1);
    std::size_t count = 0;
    bool counting = false;
    for (const char ch : line) {
        if (ch >= '0' && ch <= '9') {
            // The count is capped while its digits are read, so "99999#" asks for 1000 walls
            // instead of overflowing.
            count = std::min<std::size_t>(count * 10 + static_cast<std::size_t>(ch - '0'), kLongestRow);
            counting = true;
            continue;
        }
        std::string& row = rows.back();
        if (ch == '|') {
            if (counting) return std::nullopt;
            rows.emplace_back();
            continue;
        }
        if (ch == '\t') {
            if (counting) return std::nullopt;
            // A row of 3 characters gets 5 spaces, reaching column 8.
            row.append(8 - row.size() % 8, ' ');
            continue;
        }
        if (kBoardCharacters.find(ch) == std::string_view::npos) return std::nullopt;
        const std::size_t times = counting ? count : 1;
        // The room left is kLongestRow minus the row's length: at 998 characters a run of 5
        // appends 2.
        row.append(std::min(times, kLongestRow - std::min(row.size(), kLongestRow)), ch);
        count = 0;
        counting = false;
    }
    if (counting) return std::nullopt;
    bool wall = false;
    for (std::string& row : rows) {
        // Trailing spaces from runs or tabs are dropped from each row.
        row.erase(TrimRight(row).size());
        wall = wall || row.find('#') != std::string::npos;
    }
    if (!wall) return std::nullopt;
    return rows;
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::vector<XsbLevel> ParseXsb(std::string_view text) {
    std::vector<XsbLevel> levels;
    std::string lastComment;
    bool inBoard = false;
    bool titled = false;  // the last level has a title from a Title: line
    int lineNumber = 0;
    std::size_t at = 0;
    // Using <= visits the last line even without a final newline; text ending in a newline ends
    // with one empty line.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = TrimRight(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        if (std::optional<std::vector<std::string>> rows = BoardRows(line)) {
            if (!inBoard) {
                // The first board line after other lines opens a new level, titled by the last
                // comment and given the line number it starts on.
                levels.push_back({lastComment, {}, lineNumber});
                lastComment.clear();
                titled = false;
                inBoard = true;
            }
            for (std::string& row : *rows) levels.back().rows.push_back(std::move(row));
            continue;
        }
        // Any line that is no board line ends the current board, so the next board line starts a
        // new level.
        inBoard = false;
        if (line.empty()) continue;
        if (StartsWithTitle(line)) {
            const std::string title = Trim(line.substr(6));
            // A Title: line after a board, with no comment line in between, replaces that level's
            // title, even one taken from a comment above it; before any level, after such a
            // comment, or after a second Title:, it names the next level instead.
            if (!levels.empty() && !titled && lastComment.empty()) {
                levels.back().title = title;
                titled = true;
            } else {
                lastComment = title;
            }
        } else if (line.front() == ';') {
            lastComment = Trim(line.substr(1));
        } else if (line.find(':') == std::string_view::npos) {
            lastComment = Trim(line);  // a plain text line names the next level
        }
        if (at > text.size()) break;
    }
    return levels;
}

std::vector<std::string> XsbToPlain(const XsbLevel& level) {
    const int rows = static_cast<int>(level.rows.size());
    int cols = 0;
    for (const std::string& row : level.rows) cols = std::max(cols, static_cast<int>(row.size()));
    // The width is the longest row; shorter rows read as spaces past their end through at.
    if (rows > kRows || cols > kCols)
        throw LevelError(std::to_string(cols) + " x " + std::to_string(rows) + " cells, more than the " +
                         std::to_string(kCols) + " x " + std::to_string(kRows) + " a level may have");
    auto at = [&](int r, int c) {
        const std::string& row = level.rows[static_cast<std::size_t>(r)];
        return c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : ' ';
    };

    // The outside: floor reached from the edge without crossing a wall.
    std::vector<std::vector<bool>> outside(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols)));
    std::vector<std::pair<int, int>> stack;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if ((r == 0 || c == 0 || r == rows - 1 || c == cols - 1) && at(r, c) != '#') stack.emplace_back(r, c);
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        if (r < 0 || c < 0 || r >= rows || c >= cols || at(r, c) == '#') continue;
        if (outside[r][c]) continue;
        outside[r][c] = true;
        for (int d = 0; d < 4; ++d) stack.emplace_back(r + kDirRow[d], c + kDirCol[d]);
    }
    // Walls joined to the outside or the edge frame the level; the others stand inside it.
    std::vector<std::vector<bool>> frame(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (at(r, c) != '#') continue;
            // For a cell off the border all four neighbours lie inside the grid, so outside is
            // indexed here without a bounds check.
            bool edge = r == 0 || c == 0 || r == rows - 1 || c == cols - 1;
            for (int d = 0; d < 4 && !edge; ++d) {
                const int nr = r + kDirRow[d], nc = c + kDirCol[d];
                edge = outside[nr][nc];
            }
            if (edge) stack.emplace_back(r, c);
        }
    // The frame spreads through walls joined side by side, so a run of walls that touches the
    // outside anywhere frames the level as a whole.
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        if (r < 0 || c < 0 || r >= rows || c >= cols || at(r, c) != '#' || frame[r][c]) continue;
        frame[r][c] = true;
        for (int d = 0; d < 4; ++d) stack.emplace_back(r + kDirRow[d], c + kDirCol[d]);
    }

    std::vector<std::string> terrain;
    std::vector<std::string> boxes, figures;
    for (int r = 0; r < rows; ++r) {
        std::string line = "F";
        for (int c = 0; c < cols; ++c) {
            const char ch = at(r, c);
            if (ch == '#') {
                // Walls not joined to the frame are written as 'P'.
                line += frame[r][c] ? '#' : 'P';
                continue;
            }
            if (outside[r][c]) {
                // Outside floor becomes '#'; a box, goal or player out there is an error naming
                // the row counted from 1.
                if (ch != ' ' && ch != '-' && ch != '_')
                    throw LevelError("a piece or goal outside the walls, row " + std::to_string(r + 1));
                line += '#';
                continue;
            }
            const bool goal = ch == '.' || ch == '*' || ch == '+';
            line += goal ? 'D' : ' ';
            // The column comes before the row: a box at row 3, column 12 gives "B1203".
            if (ch == '$' || ch == '*') boxes.push_back("B" + TwoDigits(c) + TwoDigits(r));
            if (ch == '@' || ch == '+') figures.push_back("C" + TwoDigits(c) + TwoDigits(r));
        }
        terrain.push_back(line);
    }
    // Exactly one player is required.
    if (figures.size() != 1)
        throw LevelError(figures.empty() ? std::string("no player") : std::to_string(figures.size()) + " players");
    if (boxes.size() > static_cast<std::size_t>(kMaxBoxes))
        throw LevelError(std::to_string(boxes.size()) + " boxes, more than the " + std::to_string(kMaxBoxes) +
                         " a level may have");

    // The order is N, the F rows, the boxes, then the figure; no S line is produced.
    std::vector<std::string> plain{"N" + level.title};
    plain.insert(plain.end(), terrain.begin(), terrain.end());
    plain.insert(plain.end(), boxes.begin(), boxes.end());
    plain.insert(plain.end(), figures.begin(), figures.end());
    return plain;
}

std::vector<std::string> BoardToXsb(const Board& board) {
    const int rows = std::clamp(board.BoardHeight, 0, kRows);
    const int cols = std::clamp(board.BoardWidth, 0, kCols);
    bool water = false;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) water = water || board.TerrainGrid[r][c] == kWater;
    std::string refused;
    // Only the first refused feature, in this order, is named in the error.
    if (water) refused = "water";
    else if (board.BlockCount > 0) refused = "blocks";
    else if (board.TurnstileCount > 0) refused = "turnstiles";
    else if (board.CursorCount != 1) refused = board.CursorCount == 0 ? "no figure" : "several figures";
    if (!refused.empty())
        throw LevelError("the level has " + refused + ", which the Sokoban format cannot hold");

    auto boardCell = [&](int r, int c) { return r >= 0 && c >= 0 && r < rows && c < cols && board.TerrainGrid[r][c] >= 0; };
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < cols; ++c) {
            const int terrain = board.TerrainGrid[r][c];
            const int object = board.ObjectGrid[r][c];
            if (terrain < 0 || terrain >= kPyramidFirst) {
                // A cell at or above kPyramidFirst is always a wall; a negative cell becomes a
                // wall only when one of its eight neighbours is non-negative and below
                // kPyramidFirst, so other empty surroundings become spaces.
                bool nearBoard = terrain >= kPyramidFirst;
                for (int dr = -1; dr <= 1 && !nearBoard; ++dr)
                    for (int dc = -1; dc <= 1 && !nearBoard; ++dc)
                        nearBoard = boardCell(r + dr, c + dc) && board.TerrainGrid[r + dr][c + dc] < kPyramidFirst;
                line += nearBoard ? '#' : ' ';
                continue;
            }
            const bool goal = terrain == kDestination;
            if (IsBoxCode(object)) line += goal ? '*' : '$';
            else if (IsCursorCode(object)) line += goal ? '+' : '@';
            else line += goal ? '.' : ' ';
        }
        // Trailing spaces are trimmed here, then empty rows at the top and bottom are removed;
        // empty rows in between stay.
        out.emplace_back(TrimRight(line));
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    while (!out.empty() && out.front().empty()) out.erase(out.begin());
    return out;
}

}  // namespace quendle
