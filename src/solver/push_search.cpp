#include <algorithm>

#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/bucket_queue.h"
#include "solver/dead_position_check.h"
#include "solver/figure_area.h"
#include "solver/matching.h"
#include "solver/position_store.h"
#include "solver/searches.h"
#include "solver/terrain_bound.h"
#include "solver/walk_shortening.h"

namespace quendle {
namespace {

// A push is stored as figure, cell it pushes from and direction in one number.
constexpr std::uint32_t kStepsPerFigure = kCellCount * 4;

void PlaceFigure(Board& board, int figure, int cell) {
    CursorRecord& record = board.Cursors[figure];
    if (board.ObjectGrid[record.Row][record.Col] == kCursorBase + figure)
        board.ObjectGrid[record.Row][record.Col] = kEmpty;
    record.Row = RowOf(cell);
    record.Col = ColOf(cell);
    board.ObjectGrid[record.Row][record.Col] = kCursorBase + figure;
}

int FigureCellOf(const Board& board, int figure) {
    return CellIndex(board.Cursors[figure].Row, board.Cursors[figure].Col);
}

// Each figure in turn walks to the first cell of the area it can reach, the
// others standing where they are, so positions that differ only by walks
// mostly share one key. The same walks are played again when the letters are
// written, so every stored position is one the game can reach exactly.
void NormaliseFigures(Board& board, FirstCellFinder& firstCell) {
    for (int figure = 1; figure <= board.CursorCount; ++figure)
        PlaceFigure(board, figure, firstCell(board, FigureCellOf(board, figure)));
    board.CurrentCursor = 1;  // which figure is selected costs letters, not pushes
}

// A push that cannot happen is left out before the board is copied; the rules
// themselves still decide every push that is tried. The pushing figure is not
// in the way: in the search it stands at the first cell of its area, which it
// leaves to walk to the push.
bool BoxPushBlocked(const SearchContext& context, const Board& board, int figure, int row, int col) {
    if (!Board::InGrid(row, col)) return true;
    const int terrain = board.TerrainGrid[row][col];
    const int object = board.ObjectGrid[row][col];
    return terrain < 0 || terrain >= kWater || (object != kEmpty && object != kCursorBase + figure) ||
           context.level.Dead(CellIndex(row, col));
}

char DirectionLetter(int from, int to) {
    const int step = to - from;
    return LetterOf(step == 1 ? kEast : step == -1 ? kWest : step == kCols ? kSouth : kNorth);
}

// Writes and plays the letters that select `figure` and walk it to `target`
// by a shortest way.
void WalkFigure(MoveRules& rules, int figure, int target, std::vector<int>& reached, std::vector<int>& previous,
                std::string& letters) {
    Board& board = rules.board();
    std::string walk;
    while (board.CurrentCursor != figure && ExecuteLetter(rules, 'C')) letters += 'C';
    FigureReach(board, FigureCellOf(board, figure), reached, previous);
    for (int cell = target; previous[cell] >= 0; cell = previous[cell]) walk += DirectionLetter(previous[cell], cell);
    std::reverse(walk.begin(), walk.end());
    letters += ExecuteLetters(rules, walk);
}

// Plays the normalising walks of NormaliseFigures with letters.
void WalkToNormalCells(MoveRules& rules, std::vector<int>& reached, std::vector<int>& previous, std::string& letters) {
    Board& board = rules.board();
    for (int figure = 1; figure <= board.CursorCount; ++figure) {
        FigureReach(board, FigureCellOf(board, figure), reached, previous);
        const int target = *std::min_element(reached.begin(), reached.end());
        if (target != FigureCellOf(board, figure)) WalkFigure(rules, figure, target, reached, previous, letters);
    }
}

}  // namespace

std::string PushLetters(const SearchContext& context, const std::vector<std::uint32_t>& pushes) {
    Board board = context.level.start;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    std::vector<int> reached, previous;
    std::string letters;
    // One figure may walk straight to each push; several must stand where
    // the search had them, since each figure's area depends on the others.
    const bool severalFigures = board.CursorCount > 1;
    if (severalFigures) WalkToNormalCells(rules, reached, previous, letters);
    for (const std::uint32_t push : pushes) {
        const int figure = static_cast<int>(push / kStepsPerFigure) + 1;
        const int from = static_cast<int>(push % kStepsPerFigure / 4);
        WalkFigure(rules, figure, from, reached, previous, letters);
        if (ExecuteLetter(rules, LetterOf(static_cast<Direction>(push % 4))))
            letters += LetterOf(static_cast<Direction>(push % 4));
        if (severalFigures) WalkToNormalCells(rules, reached, previous, letters);
    }
    return severalFigures ? ShortenWalks(context.level.start, letters) : letters;
}

SearchOutcome PushSearch(const SearchContext& context, const SearchLimits& limits) {
    const PositionCodec& codec = context.codec;
    const std::size_t keyBytes = codec.KeyBytes();
    PositionStore store(keyBytes, limits.maxPositions);
    BucketQueue queue;
    std::vector<std::uint8_t> key(keyBytes);
    Board work = context.level.start;
    Board scratch = context.level.start;
    SilentMoveEffects effects;
    LevelRandom random(1);
    std::vector<int> reached, previous;
    FirstCellFinder firstCell;
    AreaBeforePush areaBefore;
    std::vector<int> changed;
    SearchOutcome outcome;
    bool storeFull = false;
    const int figures = context.level.cursorCount;
    // Blocks, water and turnstiles make lost positions the box rules alone
    // do not see. The fuller check costs many times a push, so it looks only
    // after the pushes that change them: with one block after each push of
    // it, with more only when one sinks (each push of one of several blocks
    // would cost more than the check saves). The bound that knows the water
    // and the turnstiles pays for itself only with one block or turnstiles
    // (turnstiles that can never turn again show there).
    int blocks = 0;
    for (int n = 1; n <= context.level.blockCount; ++n) blocks += context.level.start.Blocks[n].Width > 0 ? 1 : 0;
    auto lost = [&](int object, const Board& position) {
        if (!IsBlockCode(object) || (blocks > 1 && position.Blocks[object - kBlockBase].Width > 0)) return false;
        return !FindLostBoxes(position).empty();
    };
    const bool terrainAware = context.level.turnstileCount > 0 || blocks == 1;
    TerrainBound terrainBound(context);
    auto lowerBound = [&](const Board& position, const std::uint8_t* positionKey) {
        return terrainAware ? terrainBound.Bound(position, positionKey) : context.MatchingBound(positionKey);
    };

    // Lower bound weighted over pushes made: a quick way to a solution, not the
    // shortest. Weight 2 rather than 3 halves the search of the slowest of
    // the game's levels (turnstiles) and costs none of the others much.
    auto priority = [](std::uint32_t pushes, int bound) { return pushes + 2 * static_cast<std::size_t>(bound); };

    auto finish = [&](std::uint32_t index) {
        std::vector<std::uint32_t> pushes;
        for (std::uint32_t at = index; store.Parent(at) != PositionStore::kNone; at = store.Parent(at))
            pushes.push_back(store.Step(at));
        std::reverse(pushes.begin(), pushes.end());
        outcome.letters = PushLetters(context, pushes);
        outcome.status = SolveStatus::kSolved;
        outcome.positions = store.Size();
        return outcome;
    };

    if (IsSolved(context.level.start)) {
        outcome.status = SolveStatus::kSolved;
        return outcome;
    }
    CopyPlayState(context.level.start, scratch);
    NormaliseFigures(scratch, firstCell);
    codec.Encode(scratch, key.data());
    store.Insert(key.data(), PositionStore::kNone, 0, 0);
    queue.Push(priority(0, lowerBound(scratch, key.data())), 0, 0);

    for (std::uint64_t popped = 0; !queue.Empty(); ++popped) {
        if ((popped & 63) == 0 && limits.Expired() != SolveStatus::kSolved) {
            outcome.status = limits.Expired();
            outcome.positions = store.Size();
            return outcome;
        }
        const auto [index, pushes] = queue.Pop();
        codec.Decode(store.Key(index), work);
        for (int figure = 1; figure <= figures; ++figure) {
            FigureReach(work, codec.FigureCell(store.Key(index), figure), reached, previous);
            if (figures == 1) areaBefore.Remember(reached);
            for (const int from : reached) {
                for (int d = 0; d < 4; ++d) {
                    const int row = RowOf(from) + kDirRow[d], col = ColOf(from) + kDirCol[d];
                    const int object = work.ObjectAt(row, col);
                    if (object == kEmpty || IsCursorCode(object)) continue;
                    if (IsBoxCode(object) && BoxPushBlocked(context, work, figure, row + kDirRow[d], col + kDirCol[d]))
                        continue;
                    CopyPlayState(work, scratch);
                    PlaceFigure(scratch, figure, from);
                    scratch.CurrentCursor = figure;
                    MoveRules rules(scratch, effects, random);
                    if (!rules.Move(static_cast<Direction>(d))) continue;
                    codec.Encode(scratch, key.data());
                    if (context.DeadPosition(scratch, key.data())) continue;
                    if (lost(object, scratch)) continue;
                    const int bound = lowerBound(scratch, key.data());
                    if (bound >= kNoMatch) continue;
                    // Most pushes of a lone figure change its area by a cell or two.
                    const int first =
                        figures == 1 ? FirstCellAfterPush(areaBefore, scratch, object, from, changed) : -1;
                    if (first >= 0) {
                        PlaceFigure(scratch, figure, first);
                        scratch.CurrentCursor = 1;
                    } else {
                        NormaliseFigures(scratch, firstCell);
                    }
                    codec.Encode(scratch, key.data());
                    const auto step = static_cast<std::uint32_t>(figure - 1) * kStepsPerFigure +
                                      static_cast<std::uint32_t>(from * 4 + d);
                    const auto found = store.Insert(key.data(), index, step, pushes + 1);
                    if (found.index == PositionStore::kNone) {
                        storeFull = true;
                        continue;
                    }
                    if (!found.inserted) continue;
                    if (IsSolved(scratch)) return finish(found.index);
                    queue.Push(priority(pushes + 1, bound), found.index, pushes + 1);
                }
            }
        }
    }
    outcome.positions = store.Size();
    if (storeFull) {
        outcome.status = SolveStatus::kOutOfMemory;
        return outcome;
    }
    if (figures == 1) {
        outcome.status = SolveStatus::kUnsolvable;
        return outcome;
    }
    // One figure may have to step aside before another can reach a push, a
    // walk this search never makes: running out proves nothing, so the move
    // search has the time that is left.
    const std::uint64_t searched = outcome.positions;
    outcome = LetterSearch(context, limits);
    outcome.positions += searched;
    return outcome;
}

}  // namespace quendle
