#include "play/undo_history.h"

#include <cstring>

namespace quendle {
namespace {

template <typename Record>
bool SameRecord(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

void DiffGrid(const Grid& before, const Grid& now, std::vector<std::pair<std::uint16_t, std::int32_t>>& out) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (before[r][c] != now[r][c]) out.emplace_back(static_cast<std::uint16_t>(r * kCols + c), before[r][c]);
}

template <typename Records, typename Changes>
void DiffRecords(const Records& before, const Records& now, int count, Changes& out) {
    for (int n = 1; n <= count; ++n)
        if (!SameRecord(before[n], now[n])) out.emplace_back(static_cast<std::uint8_t>(n), before[n]);
}

template <typename Records, typename Changes>
void RestoreRecords(Records& records, const Changes& changes) {
    for (const auto& [n, record] : changes) records[n] = record;
}

void RestoreGrid(Grid& grid, const std::vector<std::pair<std::uint16_t, std::int32_t>>& changes) {
    for (const auto& [cell, code] : changes) grid[cell / kCols][cell % kCols] = code;
}

}  // namespace

PlayPosition PlayPosition::Of(const Board& board) {
    PlayPosition p;
    p.TerrainGrid = board.TerrainGrid;
    p.ObjectGrid = board.ObjectGrid;
    p.Boxes = board.Boxes;
    p.Blocks = board.Blocks;
    p.Turnstiles = board.Turnstiles;
    p.Cursors = board.Cursors;
    p.CurrentCursor = board.CurrentCursor;
    p.MoveRecordLength = board.MoveRecord.size();
    return p;
}

void UndoHistory::Push(const PlayPosition& before, const Board& now) {
    Entry e;
    DiffGrid(before.TerrainGrid, now.TerrainGrid, e.terrain);
    DiffGrid(before.ObjectGrid, now.ObjectGrid, e.objects);
    DiffRecords(before.Boxes, now.Boxes, now.BoxCount, e.boxes);
    DiffRecords(before.Blocks, now.Blocks, now.BlockCount, e.blocks);
    DiffRecords(before.Turnstiles, now.Turnstiles, now.TurnstileCount, e.turnstiles);
    DiffRecords(before.Cursors, now.Cursors, now.CursorCount, e.cursors);
    e.currentCursor = before.CurrentCursor;
    e.moveRecordLength = before.MoveRecordLength;
    const bool unchanged = e.terrain.empty() && e.objects.empty() && e.boxes.empty() && e.blocks.empty() &&
                           e.turnstiles.empty() && e.cursors.empty() && e.currentCursor == now.CurrentCursor &&
                           e.moveRecordLength == now.MoveRecord.size();
    if (!unchanged) entries_.push_back(std::move(e));
}

bool UndoHistory::Undo(Board& board) {
    if (entries_.empty()) return false;
    const Entry& e = entries_.back();
    RestoreGrid(board.TerrainGrid, e.terrain);
    RestoreGrid(board.ObjectGrid, e.objects);
    RestoreRecords(board.Boxes, e.boxes);
    RestoreRecords(board.Blocks, e.blocks);
    RestoreRecords(board.Turnstiles, e.turnstiles);
    RestoreRecords(board.Cursors, e.cursors);
    board.CurrentCursor = e.currentCursor;
    if (board.MoveRecord.size() > e.moveRecordLength) board.MoveRecord.resize(e.moveRecordLength);
    entries_.pop_back();
    return true;
}

}  // namespace quendle
