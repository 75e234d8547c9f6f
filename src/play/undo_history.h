#pragma once
// Undo back to the start of the level, and redo of what was undone. Each
// entry keeps only what an action changed (cells and piece records, before
// and after), the figure that was current, the letters it added to the move
// record and the pushes it made, so the record always matches the board.

#include <cstddef>
#include <cstdint>
#include <string>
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
    // Remembers the step from `before` to the board as it is now, in which
    // `pushes` pieces were pushed, and forgets what was undone. An action that
    // changed nothing at all is not remembered and keeps the redo list.
    void Push(const PlayPosition& before, const Board& now, int pushes = 0);

    // Puts the board back as it was before the last remembered action; false
    // when there is nothing to undo.
    bool Undo(Board& board);
    // Plays the last undone action again; false when there is none.
    // `movedBox` tells whether the action moved a box.
    bool Redo(Board& board, bool* movedBox = nullptr);

    bool Empty() const { return entries_.empty(); }
    bool RedoEmpty() const { return undone_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    // Pushes made by the actions that are not undone.
    int Pushes() const { return pushes_; }
    void Clear() {
        entries_.clear();
        undone_.clear();
        pushes_ = 0;
    }

private:
    template <typename Value>
    struct Change {
        std::uint16_t at;  // cell or piece number
        Value before;
        Value after;
    };

    struct Entry {
        std::vector<Change<std::int32_t>> terrain;
        std::vector<Change<std::int32_t>> objects;
        std::vector<Change<BoxRecord>> boxes;
        std::vector<Change<BlockRecord>> blocks;
        std::vector<Change<TurnstileRecord>> turnstiles;
        std::vector<Change<CursorRecord>> cursors;
        std::int32_t cursorBefore = 0;
        std::int32_t cursorAfter = 0;
        std::size_t moveRecordLength = 0;  // before the action
        std::string letters;               // the action appended these
        int pushes = 0;
    };

    static void Apply(const Entry& e, Board& board, bool forward);

    std::vector<Entry> entries_;
    std::vector<Entry> undone_;  // the last undone action at the back
    int pushes_ = 0;
};

}  // namespace quendle
