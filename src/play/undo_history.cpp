/*
 * Records each action as the difference between a PlayPosition taken before it and the board after
 * it, and plays those differences backwards or forwards. The caller takes PlayPosition::Of just
 * before an action and passes it to Push afterwards. Undo and Redo move one entry at a time
 * between entries_ and undone_, keeping pushes_ equal to the sum over entries_.
 */
#include "play/undo_history.h"

#include <cstring>

namespace quendle {
namespace {

// Compares raw bytes, so two records count as equal only when every byte of the object matches.
template <typename Record>
bool SameRecord(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// A cell is stored as r * kCols + c in 16 bits, and RestoreGrid splits it back with / and %.
template <typename Changes>
void DiffGrid(const Grid& before, const Grid& now, Changes& out) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (before[r][c] != now[r][c])
                out.push_back({static_cast<std::uint16_t>(r * kCols + c), before[r][c], now[r][c]});
}

// Only slots 1 to count are compared, so slot 0 never enters an entry.
template <typename Records, typename Changes>
void DiffRecords(const Records& before, const Records& now, int count, Changes& out) {
    for (int n = 1; n <= count; ++n)
        if (!SameRecord(before[n], now[n])) out.push_back({static_cast<std::uint16_t>(n), before[n], now[n]});
}

template <typename Records, typename Changes>
void RestoreRecords(Records& records, const Changes& changes, bool forward) {
    for (const auto& change : changes) records[change.at] = forward ? change.after : change.before;
}

template <typename Changes>
void RestoreGrid(Grid& grid, const Changes& changes, bool forward) {
    for (const auto& change : changes)
        grid[change.at / kCols][change.at % kCols] = forward ? change.after : change.before;
}

}  // namespace

// Takes only the grids, piece records, current figure and record length, which is all that Push
// compares.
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

void UndoHistory::Push(const PlayPosition& before, const Board& now, int pushes) {
    Entry e;
    DiffGrid(before.TerrainGrid, now.TerrainGrid, e.terrain);
    DiffGrid(before.ObjectGrid, now.ObjectGrid, e.objects);
    DiffRecords(before.Boxes, now.Boxes, now.BoxCount, e.boxes);
    DiffRecords(before.Blocks, now.Blocks, now.BlockCount, e.blocks);
    DiffRecords(before.Turnstiles, now.Turnstiles, now.TurnstileCount, e.turnstiles);
    DiffRecords(before.Cursors, now.Cursors, now.CursorCount, e.cursors);
    e.cursorBefore = before.CurrentCursor;
    e.cursorAfter = now.CurrentCursor;
    e.moveRecordLength = before.MoveRecordLength;
    // Letters are kept only when the record grew; a shortened record is still restored through
    // moveRecordLength.
    if (now.MoveRecord.size() > before.MoveRecordLength) e.letters = now.MoveRecord.substr(before.MoveRecordLength);
    e.pushes = pushes;
    // The record length counts as a change, so an action that only added letters is still
    // remembered.
    const bool unchanged = e.terrain.empty() && e.objects.empty() && e.boxes.empty() && e.blocks.empty() &&
                           e.turnstiles.empty() && e.cursors.empty() && e.cursorBefore == e.cursorAfter &&
                           e.moveRecordLength == now.MoveRecord.size();
    if (unchanged) return;
    pushes_ += pushes;
    entries_.push_back(std::move(e));
    undone_.clear();
}

void UndoHistory::Apply(const Entry& e, Board& board, bool forward) {
    RestoreGrid(board.TerrainGrid, e.terrain, forward);
    RestoreGrid(board.ObjectGrid, e.objects, forward);
    RestoreRecords(board.Boxes, e.boxes, forward);
    RestoreRecords(board.Blocks, e.blocks, forward);
    RestoreRecords(board.Turnstiles, e.turnstiles, forward);
    RestoreRecords(board.Cursors, e.cursors, forward);
    board.CurrentCursor = forward ? e.cursorAfter : e.cursorBefore;
    // Both directions first cut the record back to its length before the action, then forward
    // appends the letters. Example: length 5 with "ru" added gives 5 after undo and 7 after redo.
    if (board.MoveRecord.size() > e.moveRecordLength) board.MoveRecord.resize(e.moveRecordLength);
    if (forward) board.MoveRecord += e.letters;
}

bool UndoHistory::Undo(Board& board) {
    if (entries_.empty()) return false;
    Apply(entries_.back(), board, false);
    pushes_ -= entries_.back().pushes;
    // The entry is kept on undone_, so Redo can replay it until the next remembered Push clears
    // that list.
    undone_.push_back(std::move(entries_.back()));
    entries_.pop_back();
    return true;
}

bool UndoHistory::Redo(Board& board, bool* movedBox) {
    if (undone_.empty()) return false;
    Apply(undone_.back(), board, true);
    // Reports a moved box whenever any box record differs in the entry.
    if (movedBox != nullptr) *movedBox = !undone_.back().boxes.empty();
    pushes_ += undone_.back().pushes;
    entries_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

}  // namespace quendle
