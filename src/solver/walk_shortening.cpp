#include "solver/walk_shortening.h"

#include <optional>

#include "play/move_letters.h"
#include "play/move_rules.h"
#include "play/walk_search.h"
#include "solver/position_key.h"

namespace quendle {
namespace {

Cell FigureCell(const Board& board) {
    const CursorRecord& figure = board.Cursors[board.CurrentCursor];
    return {figure.Row, figure.Col};
}

// A move onto a free cell: nothing but the figure changes.
bool PlainStep(const Board& board, Direction direction) {
    const int figure = board.CurrentCursor;
    if (figure < 1 || figure > board.CursorCount || figure > kMaxCursors) return false;
    return IsFreeCell(board, Neighbour(FigureCell(board), direction));
}

}  // namespace

std::string ShortenWalks(const Board& start, std::string_view letters) {
    Board board = start;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    Board runStart = start;
    std::optional<Cell> runFrom;  // the figure's cell where the open run began
    std::string shorter;

    // Only the figure moved during the run, so the board where it began
    // holds every shortest way between its ends.
    auto closeRun = [&] {
        if (!runFrom) return;
        shorter += FindWalk(runStart, *runFrom, FigureCell(board)).value_or(std::string());
        runFrom.reset();
    };

    for (const char letter : letters) {
        const std::optional<Direction> direction = DirectionOfLetter(letter);
        if (direction && PlainStep(board, *direction)) {
            if (!runFrom) {
                CopyPlayState(board, runStart);
                runFrom = FigureCell(board);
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
