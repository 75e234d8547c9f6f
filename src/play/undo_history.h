#pragma once
// Undo back to the start of the level. Each entry keeps only what an action
// changed (cells and piece records), with the figure that was current and the
// length of the move record before it, so the record always matches the board.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "level/board.h"

namespace quendle {

// The part of the board that moves change.
struct PlayPosition {
    Grid TerrainGrid{};
    Grid ObjectGrid{};
    std::array<BoxRecord, kMaxBoxes + 1> Boxes{};
    std::array<BlockRecord, kMaxBlocks + 1> Blocks{};
    std::array<TurnstileRecord, kMaxTurnstiles + 1> Turnstiles{};
    std::array<CursorRecord, kMaxCursors + 1> Cursors{};
    std::int32_t CurrentCursor = 0;
    std::size_t MoveRecordLength = 0;

    static PlayPosition Of(const Board& board);
};

class UndoHistory {
public:
    // Remembers the step from `before` to the board as it is now. An action
    // that changed nothing at all is not remembered.
    void Push(const PlayPosition& before, const Board& now);

    // Puts the board back as it was before the last remembered action; false
    // when there is nothing to undo.
    bool Undo(Board& board);

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    template <typename Record>
    using RecordChanges = std::vector<std::pair<std::uint8_t, Record>>;

    struct Entry {
        std::vector<std::pair<std::uint16_t, std::int32_t>> terrain;  // cell, old code
        std::vector<std::pair<std::uint16_t, std::int32_t>> objects;
        RecordChanges<BoxRecord> boxes;
        RecordChanges<BlockRecord> blocks;
        RecordChanges<TurnstileRecord> turnstiles;
        RecordChanges<CursorRecord> cursors;
        std::int32_t currentCursor = 0;
        std::size_t moveRecordLength = 0;
    };

    std::vector<Entry> entries_;
};

}  // namespace quendle
