#include "solver/walk_shortening.h"

#include <algorithm>
#include <vector>

#include "play/move_letters.h"
#include "solver/search_context.h"

namespace quendle {
namespace {

int CurrentFigureCell(const Board& board) {
    const CursorRecord& figure = board.Cursors[board.CurrentCursor];
    return CellIndex(figure.Row, figure.Col);
}

// A move onto an empty cell a figure may stand on: nothing but the figure changes.
bool PlainStep(const Board& board, Direction direction) {
    const int figure = board.CurrentCursor;
    if (figure < 1 || figure > board.CursorCount || figure > kMaxCursors) return false;
    const int row = board.Cursors[figure].Row + kDirRow[direction];
    const int col = board.Cursors[figure].Col + kDirCol[direction];
    const int terrain = board.TerrainAt(row, col);
    return terrain >= 0 && terrain < kWater && board.ObjectAt(row, col) == kEmpty;
}

char LetterBetween(int from, int to) {
    const int step = to - from;
    return LetterOf(step == 1 ? kEast : step == -1 ? kWest : step == kCols ? kSouth : kNorth);
}

}  // namespace

std::string ShortenWalks(const Board& start, std::string_view letters) {
    Board board = start;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    Board runStart = start;
    int runFrom = -1;  // the figure's cell where the open run began
    std::vector<int> reached, previous;
    std::string shorter;

    // Only the figure moved during the run, so the board where it began
    // holds every shortest way between its ends.
    auto closeRun = [&] {
        if (runFrom < 0) return;
        FigureReach(runStart, runFrom, reached, previous);
        std::string walk;
        for (int cell = CurrentFigureCell(board); previous[cell] >= 0; cell = previous[cell])
            walk += LetterBetween(previous[cell], cell);
        std::reverse(walk.begin(), walk.end());
        shorter += walk;
        runFrom = -1;
    };

    for (const char letter : letters) {
        const std::optional<Direction> direction = DirectionOfLetter(letter);
        if (direction && PlainStep(board, *direction)) {
            if (runFrom < 0) {
                CopyPlayState(board, runStart);
                runFrom = CurrentFigureCell(board);
            }
            rules.Move(*direction);
            continue;
        }
        closeRun();
        if (ExecuteLetter(rules, letter)) shorter += letter;
    }
    closeRun();
    return shorter;
}

}  // namespace quendle
