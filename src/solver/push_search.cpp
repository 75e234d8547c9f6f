#include <algorithm>

#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/bucket_queue.h"
#include "solver/matching.h"
#include "solver/position_store.h"
#include "solver/searches.h"

namespace quendle {
namespace {

constexpr int kFigure = 1;

// The figure stands anywhere in its area: the key names the area's first cell.
void NormaliseFigure(const PositionCodec& codec, const Board& board, std::uint8_t* key, std::vector<int>& reached,
                     std::vector<int>& previous) {
    FigureReach(board, CellIndex(board.Cursors[kFigure].Row, board.Cursors[kFigure].Col), reached, previous);
    codec.SetFigureCell(key, kFigure, *std::min_element(reached.begin(), reached.end()));
}

void PlaceFigure(Board& board, int cell) {
    CursorRecord& figure = board.Cursors[kFigure];
    if (board.ObjectGrid[figure.Row][figure.Col] == kCursorBase + kFigure)
        board.ObjectGrid[figure.Row][figure.Col] = kEmpty;
    figure.Row = RowOf(cell);
    figure.Col = ColOf(cell);
    board.ObjectGrid[figure.Row][figure.Col] = kCursorBase + kFigure;
}

// A push that cannot happen is left out before the board is copied; the rules
// themselves still decide every push that is tried.
bool BoxPushBlocked(const SearchContext& context, const Board& board, int row, int col) {
    if (!Board::InGrid(row, col)) return true;
    const int terrain = board.TerrainGrid[row][col];
    return terrain < 0 || terrain >= kWater || board.ObjectGrid[row][col] != kEmpty ||
           context.level.Dead(CellIndex(row, col));
}

}  // namespace

// Plays the pushes from the start, walking the figure by shortest ways, and
// returns the letters.
std::string PushLetters(const SearchContext& context, const std::vector<std::uint32_t>& pushes) {
    Board board = context.level.start;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    std::vector<int> reached, previous;
    std::string letters;
    for (const std::uint32_t push : pushes) {
        const int target = static_cast<int>(push / 4);
        const auto direction = static_cast<Direction>(push % 4);
        FigureReach(board, CellIndex(board.Cursors[kFigure].Row, board.Cursors[kFigure].Col), reached, previous);
        std::string walk;
        for (int cell = target; previous[cell] >= 0; cell = previous[cell]) {
            const int from = previous[cell];
            const int d = cell - from == 1 ? kEast : cell - from == -1 ? kWest : cell - from == kCols ? kSouth : kNorth;
            walk += LetterOf(static_cast<Direction>(d));
        }
        std::reverse(walk.begin(), walk.end());
        walk += LetterOf(direction);
        letters += ExecuteLetters(rules, walk);
    }
    return letters;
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
    std::vector<int> reached, previous, nextReached, nextPrevious;
    SearchOutcome outcome;
    bool storeFull = false;

    // Lower bound weighted over pushes made: a quick way to a solution, not the shortest.
    auto priority = [](std::uint32_t pushes, int bound) { return pushes + 3 * static_cast<std::size_t>(bound); };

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
    codec.Encode(context.level.start, key.data());
    NormaliseFigure(codec, context.level.start, key.data(), reached, previous);
    store.Insert(key.data(), PositionStore::kNone, 0, 0);
    queue.Push(priority(0, context.MatchingBound(key.data())), 0, 0);

    for (std::uint64_t popped = 0; !queue.Empty(); ++popped) {
        if ((popped & 63) == 0 && limits.Expired() != SolveStatus::kSolved) {
            outcome.status = limits.Expired();
            outcome.positions = store.Size();
            return outcome;
        }
        const auto [index, pushes] = queue.Pop();
        codec.Decode(store.Key(index), work);
        FigureReach(work, codec.FigureCell(store.Key(index), kFigure), reached, previous);
        for (const int from : reached) {
            for (int d = 0; d < 4; ++d) {
                const int row = RowOf(from) + kDirRow[d], col = ColOf(from) + kDirCol[d];
                const int object = work.ObjectAt(row, col);
                if (object == kEmpty || IsCursorCode(object)) continue;
                if (IsBoxCode(object) && BoxPushBlocked(context, work, row + kDirRow[d], col + kDirCol[d])) continue;
                CopyPlayState(work, scratch);
                PlaceFigure(scratch, from);
                MoveRules rules(scratch, effects, random);
                if (!rules.Move(static_cast<Direction>(d))) continue;
                codec.Encode(scratch, key.data());
                if (context.DeadPosition(scratch, key.data())) continue;
                const int bound = context.MatchingBound(key.data());
                if (bound >= kNoMatch) continue;
                NormaliseFigure(codec, scratch, key.data(), nextReached, nextPrevious);
                const auto step = static_cast<std::uint32_t>(from * 4 + d);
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
    outcome.status = storeFull ? SolveStatus::kOutOfMemory : SolveStatus::kUnsolvable;
    outcome.positions = store.Size();
    return outcome;
}

}  // namespace quendle
