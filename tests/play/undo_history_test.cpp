/*
 * Tests UndoHistory on boards changed by hand, so the history sees only the position taken before
 * each action and the board after it. Each action is recorded by calling PlayPosition::Of before
 * the change and then Push with the changed board. Undo and Redo restore whole positions,
 * including terrain, block records, the current figure and the move record. A Push after an Undo
 * drops what could have been redone.
 */
#include "play/undo_history.h"

#include <gtest/gtest.h>

#include "level_fixture.h"

namespace quendle {
namespace {

// Moves pieces by hand: the history only sees the board before and after.
void StepFigureRight(Board& b) {
    // Callers need a free cell to the right, since nothing here checks it; the old cell is cleared
    // before the column changes so the grid and record stay in step.
    CursorRecord& f = b.Cursors[b.CurrentCursor];
    b.ObjectGrid[f.Row][f.Col] = 0;
    ++f.Col;
    b.ObjectGrid[f.Row][f.Col] = kCursorBase + b.CurrentCursor;
    b.MoveRecord += 'R';
}

TEST(UndoHistory, GoesBackStepByStepToTheStart) {
    Board b = test::Load({"NU", "F      W", "C0000", "C0500", "K01010600"});
    const Board start = b;
    UndoHistory history;
    for (int i = 0; i < 3; ++i) {
        const PlayPosition before = PlayPosition::Of(b);
        StepFigureRight(b);
        history.Push(before, b);
    }
    // A block that sank: terrain and record change together.
    {
        const PlayPosition before = PlayPosition::Of(b);
        // The undo below expects water, kBlockBase + 1 and width 1 back, so the before position
        // must capture terrain, objects and block records together.
        b.TerrainGrid[0][6] = 3;
        b.ObjectGrid[0][6] = 0;
        b.Blocks[1].Width = 0;
        b.CurrentCursor = 2;
        b.MoveRecord += 'C';
        history.Push(before, b);
    }
    EXPECT_EQ(history.Size(), 4u);
    EXPECT_EQ(b.MoveRecord, "RRRC");

    ASSERT_TRUE(history.Undo(b));
    EXPECT_EQ(b.TerrainGrid[0][6], kWater);
    EXPECT_EQ(b.ObjectGrid[0][6], kBlockBase + 1);
    EXPECT_EQ(b.Blocks[1].Width, 1);
    EXPECT_EQ(b.CurrentCursor, 1);
    EXPECT_EQ(b.MoveRecord, "RRR");

    // Undo returns false once nothing is left, which ends the loop at the start.
    while (history.Undo(b)) {
    }
    EXPECT_EQ(b.ObjectGrid, start.ObjectGrid);
    EXPECT_EQ(b.TerrainGrid, start.TerrainGrid);
    EXPECT_EQ(b.Cursors[1].Col, 0);
    EXPECT_EQ(b.MoveRecord, "");
    EXPECT_FALSE(history.Undo(b));
}

TEST(UndoHistory, RedoPlaysUndoneActionsAgainUntilANewOneComes) {
    Board b = test::Load({"NU", "F      W", "C0000", "C0500", "K01010600"});
    UndoHistory history;
    const auto act = [&](auto change, int pushes) {
        const PlayPosition before = PlayPosition::Of(b);
        change();
        // Pushes() sums these counts over the actions still done: it is 1 here, 0 after both undos
        // and 1 again after both redos.
        history.Push(before, b, pushes);
    };
    act([&] { StepFigureRight(b); }, 0);
    act(
        [&] {  // a push that sank a block
            b.TerrainGrid[0][6] = 3;
            b.ObjectGrid[0][6] = 0;
            b.Blocks[1].Width = 0;
            b.CurrentCursor = 2;
            b.MoveRecord += "CR";
        },
        1);
    const Board played = b;
    EXPECT_EQ(history.Pushes(), 1);
    ASSERT_TRUE(history.Undo(b));
    ASSERT_TRUE(history.Undo(b));
    EXPECT_EQ(history.Pushes(), 0);
    EXPECT_FALSE(history.RedoEmpty());
    bool movedBox = true;
    // The first redo replays the plain step, pushed with 0 pushes, so movedBox is set false.
    ASSERT_TRUE(history.Redo(b, &movedBox));
    EXPECT_FALSE(movedBox);
    ASSERT_TRUE(history.Redo(b));
    EXPECT_FALSE(history.Redo(b));
    EXPECT_EQ(b.TerrainGrid, played.TerrainGrid);
    EXPECT_EQ(b.ObjectGrid, played.ObjectGrid);
    EXPECT_EQ(b.Blocks[1].Width, 0);
    EXPECT_EQ(b.CurrentCursor, 2);
    EXPECT_EQ(b.MoveRecord, "RCR");
    EXPECT_EQ(history.Pushes(), 1);

    ASSERT_TRUE(history.Undo(b));
    // The undone sinking push could have been redone until this new action.
    act([&] { b.CurrentCursor = 2, b.MoveRecord += 'C'; }, 0);  // a new action
    EXPECT_TRUE(history.RedoEmpty());
    EXPECT_FALSE(history.Redo(b));
}

TEST(UndoHistory, ForgetsActionsThatChangedNothing) {
    Board b = test::Load({"NU", "F  ", "C0000"});
    UndoHistory history;
    // Nothing changed between before and after, so nothing is stored.
    history.Push(PlayPosition::Of(b), b);
    EXPECT_TRUE(history.Empty());
}

}  // namespace
}  // namespace quendle
