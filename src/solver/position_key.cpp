/*
 * Packs a board's movable state into a fixed-length byte key, and rebuilds a board from one. The
 * constructor lays the key out once per level: box cells, then block cells, turnstile
 * orientations, figure cells and the current figure. Encode writes those fields. Decode starts
 * from the level's starting board and redraws every object from the key. The accessors read or
 * change one figure or box cell inside a key without decoding it. CopyPlayState copies the playing
 * fields of one board straight to another, with no key in between.
 */
#include "solver/position_key.h"

#include <algorithm>
#include <array>

#include "level/turnstile_arms.h"

namespace quendle {
namespace {

// High bit of a block's 16-bit field, set when the block has sunk (its width is zero); a cell
// index must stay below it to be told apart from the flag.
constexpr std::uint16_t kSunk = 0x8000;

// Little-endian: cell 300 (0x012C) is stored as the bytes 0x2C, 0x01.
void Put16(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
int Get16(const std::uint8_t* at) { return at[0] | (at[1] << 8); }

// Writes outside the grid are dropped, so block footprints and turnstile arms that reach past the
// edge are cut off.
void PutCode(Board& board, int row, int col, int code) {
    if (Board::InGrid(row, col)) board.ObjectGrid[row][col] = code;
}

}  // namespace

// Offsets of each field in the key; with 3 boxes, 1 block, 2 turnstiles and 1 figure, they are 0,
// 6, 8, 10 and 12, and the key is 13 bytes.
PositionCodec::PositionCodec(const SolverLevel& level) : level_(level) {
    boxesAt_ = 0;
    blocksAt_ = boxesAt_ + 2 * static_cast<std::size_t>(level.boxCount);
    turnstilesAt_ = blocksAt_ + 2 * static_cast<std::size_t>(level.blockCount);
    cursorsAt_ = turnstilesAt_ + static_cast<std::size_t>(level.turnstileCount);
    currentAt_ = cursorsAt_ + 2 * static_cast<std::size_t>(level.cursorCount);
    keyBytes_ = currentAt_ + 1;
}

void PositionCodec::Encode(const Board& board, std::uint8_t* key) const {
    std::array<int, kMaxBoxes> boxes{};
    for (int n = 1; n <= level_.boxCount; ++n) boxes[n - 1] = CellIndex(board.Boxes[n].Row, board.Boxes[n].Col);
    // Box cells are sorted, so positions that differ only in which box stands where give the same
    // key.
    std::sort(boxes.begin(), boxes.begin() + level_.boxCount);
    for (int i = 0; i < level_.boxCount; ++i) Put16(key + boxesAt_ + 2 * i, boxes[i]);
    for (int n = 1; n <= level_.blockCount; ++n) {
        const BlockRecord& k = board.Blocks[n];
        Put16(key + blocksAt_ + 2 * (n - 1), CellIndex(k.Row, k.Col) | (k.Width == 0 ? kSunk : 0));
    }
    // Only the low byte of an orientation is kept.
    for (int n = 1; n <= level_.turnstileCount; ++n)
        key[turnstilesAt_ + n - 1] = static_cast<std::uint8_t>(board.Turnstiles[n].Orientation & 0xFF);
    for (int n = 1; n <= level_.cursorCount; ++n)
        Put16(key + cursorsAt_ + 2 * (n - 1), CellIndex(board.Cursors[n].Row, board.Cursors[n].Col));
    key[currentAt_] = static_cast<std::uint8_t>(board.CurrentCursor);
}

void PositionCodec::Decode(const std::uint8_t* key, Board& board) const {
    const Board& start = level_.start;
    board.BoardWidth = start.BoardWidth;
    board.BoardHeight = start.BoardHeight;
    board.TerrainGrid = start.TerrainGrid;
    // The object grid is rebuilt from the key alone; terrain is reset from the start, so sunk
    // blocks are laid down again below.
    for (auto& row : board.ObjectGrid) row.fill(kEmpty);
    board.BoxCount = level_.boxCount;
    board.BlockCount = level_.blockCount;
    board.TurnstileCount = level_.turnstileCount;
    board.CursorCount = level_.cursorCount;

    for (int n = 1; n <= level_.blockCount; ++n) {
        BlockRecord& k = board.Blocks[n];
        k = start.Blocks[n];
        const int value = Get16(key + blocksAt_ + 2 * (n - 1));
        const int cell = value & ~kSunk;
        k.Row = RowOf(cell);
        k.Col = ColOf(cell);
        // The footprint's width comes from the start, because a sunk block's own width is zero.
        const int width = start.Blocks[n].Width;
        for (int j = 0; j < k.Height; ++j)
            for (int i = 0; i < width; ++i) {
                // A sunk block turns its footprint into floor; a standing one marks each of its
                // cells with its code.
                if ((value & kSunk) != 0) {
                    if (Board::InGrid(k.Row + j, k.Col + i)) board.TerrainGrid[k.Row + j][k.Col + i] = kFloorFirst;
                } else {
                    PutCode(board, k.Row + j, k.Col + i, kBlockBase + n);
                }
            }
        if ((value & kSunk) != 0) k.Width = 0;
    }
    for (int n = 1; n <= level_.turnstileCount; ++n) {
        TurnstileRecord& t = board.Turnstiles[n];
        t = start.Turnstiles[n];
        t.Orientation = key[turnstilesAt_ + n - 1];
        PutCode(board, t.Row, t.Col, kTurnstileBase + n);
        const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
        for (int a = 0; a < arms.count; ++a)
            PutCode(board, t.Row + kDirRow[arms.directions[a]], t.Col + kDirCol[arms.directions[a]], kTurnstileBase + n);
    }
    // Boxes take their numbers from the key's sorted order, so box n after Decode need not be box
    // n before Encode. They are drawn after blocks and turnstiles, and figures after them, so on a
    // shared cell the later code wins.
    for (int n = 1; n <= level_.boxCount; ++n) {
        const int cell = Get16(key + boxesAt_ + 2 * (n - 1));
        board.Boxes[n].Row = RowOf(cell);
        board.Boxes[n].Col = ColOf(cell);
        PutCode(board, RowOf(cell), ColOf(cell), kBoxBase + n);
    }
    for (int n = 1; n <= level_.cursorCount; ++n) {
        const int cell = Get16(key + cursorsAt_ + 2 * (n - 1));
        board.Cursors[n].Row = RowOf(cell);
        board.Cursors[n].Col = ColOf(cell);
        PutCode(board, RowOf(cell), ColOf(cell), kCursorBase + n);
    }
    board.CurrentCursor = key[currentAt_];
}

int PositionCodec::FigureCell(const std::uint8_t* key, int figure) const {
    return Get16(key + cursorsAt_ + 2 * (figure - 1));
}

void PositionCodec::SetFigureCell(std::uint8_t* key, int figure, int cell) const {
    Put16(key + cursorsAt_ + 2 * (figure - 1), cell);
}

// Here `box` is a 0-based place in the sorted list, while `figure` in FigureCell and SetFigureCell
// counts from 1.
int PositionCodec::BoxCell(const std::uint8_t* key, int box) const { return Get16(key + boxesAt_ + 2 * box); }

// Records are indexed from 1, so each array is copied up to its count plus one, slot 0 included.
void CopyPlayState(const Board& from, Board& to) {
    to.BoardWidth = from.BoardWidth;
    to.BoardHeight = from.BoardHeight;
    to.TerrainGrid = from.TerrainGrid;
    to.ObjectGrid = from.ObjectGrid;
    to.BoxCount = from.BoxCount;
    to.BlockCount = from.BlockCount;
    to.TurnstileCount = from.TurnstileCount;
    to.CursorCount = from.CursorCount;
    std::copy_n(from.Boxes.begin(), from.BoxCount + 1, to.Boxes.begin());
    std::copy_n(from.Blocks.begin(), from.BlockCount + 1, to.Blocks.begin());
    std::copy_n(from.Turnstiles.begin(), from.TurnstileCount + 1, to.Turnstiles.begin());
    std::copy_n(from.Cursors.begin(), from.CursorCount + 1, to.Cursors.begin());
    to.CurrentCursor = from.CurrentCursor;
}

}  // namespace quendle
