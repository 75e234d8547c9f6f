/*
 * Checks that the figure's area after a push, worked out by FirstCellAfterPush from the reach
 * remembered before it, starts at the same cell as a fresh FirstCellFinder walk. The test follows
 * each stored solution of the game's one-figure levels. Before every step whose next cell is not
 * empty, it tries each box or turnstile push from anywhere in the figure's reach on a copy of the
 * board.
 */
#include "solver/figure_area.h"

#include <gtest/gtest.h>

#include "level/level_collection.h"
#include "level_fixture.h"
#include "play/move_letters.h"
#include "solver/search_context.h"

namespace quendle {
namespace {

// Every push the lone figure can make from a position: where the area is
// found without a walk, it must be the one a walk finds.
int CheckEveryPush(const Board& position, AreaBeforePush& area, FirstCellFinder& walk, const std::string& what) {
    std::vector<int> reached, previous, changed;
    // Remember gets this position's reach once, before any push is tried, so every
    // FirstCellAfterPush call below starts from it.
    FigureReach(position, CellIndex(position.Cursors[1].Row, position.Cursors[1].Col), reached, previous);
    area.Remember(reached);
    int checked = 0;
    for (const int from : reached)
        for (int d = 0; d < 4; ++d) {
            const int object = position.ObjectAt(RowOf(from) + kDirRow[d], ColOf(from) + kDirCol[d]);
            if (!IsBoxCode(object) && !IsTurnstileCode(object)) continue;
            // The copy moves the figure to the pushing cell, clearing its old grid cell first, so
            // the real position stays as it was for the next push.
            Board after = position;
            CursorRecord& figure = after.Cursors[1];
            after.ObjectGrid[figure.Row][figure.Col] = kEmpty;
            figure.Row = RowOf(from);
            figure.Col = ColOf(from);
            after.ObjectGrid[figure.Row][figure.Col] = kCursorBase + 1;
            SilentMoveEffects effects;
            LevelRandom random(1);
            MoveRules rules(after, effects, random);
            if (!rules.Move(static_cast<Direction>(d))) continue;
            const int first = FirstCellAfterPush(area, after, object, from, changed);
            // A negative first cell gives nothing to compare and is not counted.
            if (first < 0) continue;
            EXPECT_EQ(first, walk(after, CellIndex(figure.Row, figure.Col)))
                << what << ": push from cell " << from << " direction " << d;
            ++checked;
        }
    return checked;
}

TEST(FigureAreaAfterPush, AgreesWithAWalkAlongTheGameLevels) {
    const LevelCollection levels = ReadCollection(QUENDLE_DATA_DIR "/levels.txt");
    AreaBeforePush area;
    FirstCellFinder walk;
    int checked = 0;
    for (int level = 1; level <= levels.levelCount; ++level) {
        Board board = test::Load(levels.file.lines, level);
        if (board.CursorCount != 1 || board.StoredSolution.empty()) continue;
        const std::string letters = board.StoredSolution;
        SilentMoveEffects effects;
        LevelRandom random(1);
        MoveRules rules(board, effects, random);
        for (const char letter : letters) {
            const Direction direction = *DirectionOfLetter(letter);
            const int ahead =
                board.ObjectAt(board.Cursors[1].Row + kDirRow[direction], board.Cursors[1].Col + kDirCol[direction]);
            if (ahead != kEmpty) checked += CheckEveryPush(board, area, walk, board.LevelName);
            ExecuteLetter(rules, letter);
        }
    }
    // Fails a pass that compared nothing, as when no level has one figure and a stored solution.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quendle
