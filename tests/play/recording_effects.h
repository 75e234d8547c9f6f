/*
 * Records each MoveEffects callback as a line in events and keeps the raw turnstile and sinking
 * events in turns and sinks for closer checks. Every callback reads the board through the
 * reference it was built with. So that board must outlive the recorder and be the very board the
 * move changes; the gtest expectations fail when a callback arrives at the wrong point.
 */
#pragma once
// A MoveEffects that writes down every event as a line of text and checks
// that each one comes at its place: animations before the board changes,
// the sinking and the end of a box push after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/board.h"
#include "play/level_completion.h"
#include "play/move_effects.h"
#include "play/move_letters.h"

namespace quendle::test {

// Writes a cell as (row,col), for example (2,3).
inline std::string CellText(Cell cell) { return "(" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")"; }

class RecordingEffects final : public MoveEffects {
public:
    // Holds only a reference, so the board must outlive this object.
    explicit RecordingEffects(const Board& board) : board_(board) {}

    // One line per callback in arrival order, so tests can compare the whole sequence.
    std::vector<std::string> events;
    std::vector<TurnstileTurnEvent> turns;
    std::vector<BlockSinkEvent> sinks;

    void OnStep(const FigureStep& step) override {
        ExpectFigureNotMovedYet(step);
        events.push_back("step " + FigureText(step));
    }
    void OnBoxPush(const BoxPushEvent& push) override {
        ExpectFigureNotMovedYet(push.figure);
        // The box must still stand on its starting cell in ObjectGrid, numbered kBoxBase plus its
        // index.
        EXPECT_EQ(ObjectAt(board_, push.from), kBoxBase + push.box) << "box push reported after the change";
        events.push_back("box " + std::to_string(push.box) + " " + CellText(push.from) + "->" + CellText(push.to) +
                         (push.ontoDestination ? " onto destination" : "") + ", " + FigureText(push.figure));
    }
    void OnBlockPush(const BlockPushEvent& push) override {
        ExpectFigureNotMovedYet(push.figure);
        // The block's stored position must still equal the one the event reports.
        EXPECT_EQ(board_.Blocks[push.block].Col, push.col) << "block push reported after the change";
        EXPECT_EQ(board_.Blocks[push.block].Row, push.row) << "block push reported after the change";
        events.push_back("block " + std::to_string(push.block) + " at " + CellText({push.row, push.col}) + " " +
                         std::to_string(push.width) + "x" + std::to_string(push.height) + ", " + FigureText(push.figure));
    }
    void OnTurnstileTurn(const TurnstileTurnEvent& turn) override {
        ExpectFigureNotMovedYet(turn.figure);
        // The turnstile must still have the orientation from before the turn.
        EXPECT_EQ(board_.Turnstiles[turn.turnstile].Orientation, turn.orientationBefore)
            << "turn reported after the change";
        turns.push_back(turn);
        // A positive turn is written as counter-clockwise, any other value as clockwise.
        events.push_back("turnstile " + std::to_string(turn.turnstile) +
                         (turn.turn > 0 ? " counter-clockwise" : " clockwise") + (turn.riding ? " riding" : "") + ", " +
                         FigureText(turn.figure));
    }
    void OnBlockSunk(const BlockSinkEvent& sink) override {
        for (const SunkCell& cell : sink.cells) {
            // Each freed cell must already hold the floor value named in the event, within the
            // floor range.
            EXPECT_EQ(TerrainAt(board_, cell.cell), cell.floor) << "sinking reported before the cell became floor";
            EXPECT_GE(cell.floor, kFloorFirst);
            EXPECT_LE(cell.floor, kFloorLast);
        }
        // A sunk block keeps its slot, with width 0.
        EXPECT_EQ(board_.Blocks[sink.block].Width, 0);
        sinks.push_back(sink);
        events.push_back("sunk block " + std::to_string(sink.block));
    }
    // Reads IsSolved at the moment of the callback, so the line shows whether the push left the
    // level solved.
    void OnBoxPushFinished() override { events.push_back(IsSolved(board_) ? "finished solved" : "finished unsolved"); }

private:
    std::string FigureText(const FigureStep& step) const {
        return "figure " + std::to_string(step.figure) + " " + CellText(step.from) + "->" + CellText(step.to) + " " +
               LetterOf(step.direction);
    }
    // The moving figure must still be on its starting cell, numbered kCursorBase plus the figure
    // index.
    void ExpectFigureNotMovedYet(const FigureStep& step) const {
        EXPECT_EQ(ObjectAt(board_, step.from), kCursorBase + step.figure) << "animation reported after the change";
    }

    const Board& board_;
};

}  // namespace quendle::test
