/*
 * Writes a board as level text and tidies a generated level. Tidy replays the solution on a copy
 * and marks every cell an object covers at any step. It then walls off unused dead ends and drops
 * pyramids and water that are cut off from open cells. Last, it crops the grid to the used area
 * plus a frame of one and shifts every piece by the same offset.
 */
#include "level_text.h"

#include <algorithm>
#include <cstdio>

#include "level/level_random.h"
#include "level/turnstile_arms.h"
#include "play/move_effects.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle::levelgen {
namespace {

// Pads to two digits, so 7 becomes "07".
std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Destination and water are tested before the pyramid range; any other positive terrain is written
// as floor, and zero or below as '#'.
char CellLetter(int terrain) {
    if (terrain == kDestination) return 'D';
    if (terrain == kWater) return 'W';
    if (terrain >= kPyramidFirst) return 'P';
    if (terrain > 0) return ' ';
    return '#';
}

using Marks = std::array<std::array<bool, kCols>, kRows>;

void MarkPieces(const Board& board, Marks& used) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (board.ObjectGrid[r][c] != kEmpty) used[r][c] = true;
}

// Terrain from 0 up to just below the pyramid codes counts as open.
bool Open(const Board& board, int r, int c) {
    const int t = board.TerrainAt(r, c);
    return t >= 0 && t < kPyramidFirst;
}

}  // namespace

// Only the first BoardHeight rows and BoardWidth columns are written; piece fields give the column
// before the row, so a box at row 3, column 12 gives "B1203".
std::vector<std::string> LevelLines(const Board& board) {
    std::vector<std::string> lines;
    for (int r = 0; r < board.BoardHeight; ++r) {
        std::string row = "F";
        for (int c = 0; c < board.BoardWidth; ++c) row += CellLetter(board.TerrainGrid[r][c]);
        lines.push_back(row);
    }
    for (int n = 1; n <= board.BoxCount; ++n) lines.push_back("B" + Two(board.Boxes[n].Col) + Two(board.Boxes[n].Row));
    for (int n = 1; n <= board.BlockCount; ++n) {
        const BlockRecord& b = board.Blocks[n];
        if (b.Width > 0) lines.push_back("K" + Two(b.Width) + Two(b.Height) + Two(b.Col) + Two(b.Row));
    }
    for (int n = 1; n <= board.TurnstileCount; ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        lines.push_back("D" + Two(t.Type) + Two(t.Orientation) + Two(t.Col) + Two(t.Row));
    }
    for (int n = 1; n <= board.CursorCount; ++n)
        lines.push_back("C" + Two(board.Cursors[n].Col) + Two(board.Cursors[n].Row));
    return lines;
}

Board Tidy(const Board& level, const std::string& solution) {
    // Every cell a piece or a figure stands on at any time of the solution.
    Marks used{};
    // The replay runs on a copy, so level stays untouched; the starting position is marked before
    // the first letter.
    Board board = level;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    MarkPieces(board, used);
    for (const char letter : solution) {
        ExecuteLetter(rules, letter);
        MarkPieces(board, used);
    }
    Board tidy = level;
    // Dead-end pockets: unused open cells with one open neighbour at most,
    // peeled off until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                // Cells the solution used, and water, are never walled here.
                if (used[r][c] || !Open(tidy, r, c) || tidy.TerrainGrid[r][c] == kWater) continue;
                int open = 0;
                for (int d = 0; d < 4; ++d) open += Open(tidy, r + kDirRow[d], c + kDirCol[d]);
                if (open <= 1) {
                    tidy.TerrainGrid[r][c] = kNoCell;
                    changed = true;
                }
            }
    }
    // Pyramids and water with no open neighbour are no part of the level.
    Board before = tidy;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            // Only pyramids and water (codes from kWater up) are considered; "beside" means a
            // neighbour with terrain from 0 to below water.
            if (before.TerrainGrid[r][c] < kWater) continue;
            bool beside = false;
            for (int d = 0; d < 4; ++d) {
                const int t = before.TerrainAt(r + kDirRow[d], c + kDirCol[d]);
                beside = beside || (t >= 0 && t < kWater);
            }
            if (!beside && !used[r][c]) tidy.TerrainGrid[r][c] = kNoCell;
        }
    // Crop to the cells in use plus a frame.
    int top = kRows, bottom = -1, left = kCols, right = -1;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (tidy.TerrainGrid[r][c] >= 0) {
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                left = std::min(left, c);
                right = std::max(right, c);
            }
    // The shift puts the top-left used cell at row 1, column 1: top 3 and left 5 give dr 2 and dc
    // 4.
    const int dr = top - 1, dc = left - 1;
    // Nothing is cropped when no cell has terrain, or when the cells already touch row 0 or column
    // 0.
    if (bottom < 0 || dr < 0 || dc < 0) return tidy;
    Board cropped = tidy;
    for (auto& row : cropped.TerrainGrid) row.fill(kNoCell);
    for (auto& row : cropped.ObjectGrid) row.fill(kEmpty);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            cropped.TerrainGrid[r - dr][c - dc] = tidy.TerrainGrid[r][c];
            cropped.ObjectGrid[r - dr][c - dc] = tidy.ObjectGrid[r][c];
        }
    for (int n = 1; n <= cropped.BoxCount; ++n) cropped.Boxes[n].Row -= dr, cropped.Boxes[n].Col -= dc;
    for (int n = 1; n <= cropped.BlockCount; ++n) cropped.Blocks[n].Row -= dr, cropped.Blocks[n].Col -= dc;
    for (int n = 1; n <= cropped.TurnstileCount; ++n) cropped.Turnstiles[n].Row -= dr, cropped.Turnstiles[n].Col -= dc;
    for (int n = 1; n <= cropped.CursorCount; ++n) cropped.Cursors[n].Row -= dr, cropped.Cursors[n].Col -= dc;
    // Rows top to bottom plus one frame row on each side, so rows 3 to 7 give a height of 7.
    cropped.BoardHeight = bottom - top + 3;
    cropped.BoardWidth = right - left + 3;
    return cropped;
}

}  // namespace quendle::levelgen
