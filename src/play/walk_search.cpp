#include "play/walk_search.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "play/move_letters.h"

namespace quendle {
namespace {

constexpr int kCells = kRows * kCols;

int IndexOf(Cell cell) {
    return cell.row * kCols + cell.col;
}
Cell CellOf(int index) {
    return {index / kCols, index % kCols};
}

// Breadth-first distances over free cells from `from`, with `blocked` (the
// box being moved, if any) taken as occupied and the `vacated` cells (where
// the box and the figure stood at first) as free when their terrain allows.
// `came` holds the direction of the last step into each cell.
struct WalkMap {
    std::array<int, kCells> distance;
    std::array<std::int8_t, kCells> came;
};

WalkMap Explore(const Board& board, Cell from, std::optional<Cell> blocked,
                std::array<std::optional<Cell>, 2> vacated) {
    WalkMap map;
    map.distance.fill(-1);
    map.came.fill(-1);
    const auto passable = [&](Cell c) {
        if (!Board::InGrid(c.row, c.col)) return false;
        if (blocked && c == *blocked) return false;
        if (c == vacated[0] || c == vacated[1]) {
            const int t = TerrainAt(board, c);
            return t >= 0 && t < kWater;
        }
        return IsFreeCell(board, c);
    };
    std::deque<int> queue{IndexOf(from)};
    map.distance[IndexOf(from)] = 0;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const Cell next = Neighbour(CellOf(at), d);
            if (!passable(next) || map.distance[IndexOf(next)] >= 0) continue;
            map.distance[IndexOf(next)] = map.distance[at] + 1;
            map.came[IndexOf(next)] = static_cast<std::int8_t>(d);
            queue.push_back(IndexOf(next));
        }
    }
    return map;
}

std::string LettersTo(const WalkMap& map, Cell to) {
    std::string letters;
    for (Cell at = to; map.came[IndexOf(at)] >= 0;) {
        const int d = map.came[IndexOf(at)];
        letters += LetterOf(static_cast<Direction>(d));
        at = Neighbour(at, Turned(d, 2));
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

}  // namespace

bool IsFreeCell(const Board& board, Cell cell) {
    const int t = TerrainAt(board, cell);
    return t >= 0 && t < kWater && ObjectAt(board, cell) == kEmpty;
}

std::optional<std::string> FindWalk(const Board& board, Cell from, Cell to) {
    if (!Board::InGrid(from.row, from.col) || !Board::InGrid(to.row, to.col)) return std::nullopt;
    const WalkMap map = Explore(board, from, std::nullopt, {});
    if (from == to) return std::string();
    if (map.distance[IndexOf(to)] < 0) return std::nullopt;
    return LettersTo(map, to);
}

std::optional<std::string> FindBoxRoute(const Board& board, Cell figure, Cell box, Cell target) {
    const auto inGrid = [](Cell c) { return Board::InGrid(c.row, c.col); };
    if (!inGrid(figure) || !inGrid(box) || !inGrid(target) || box == target) return std::nullopt;
    if (!IsBoxCode(ObjectAt(board, box))) return std::nullopt;
    // A box may land on terrain 0 .. 98 that is empty or where it stood.
    const auto boxMayEnter = [&](Cell c) {
        const int t = TerrainAt(board, c);
        return inGrid(c) && t >= 0 && t < kWater && (ObjectAt(board, c) == kEmpty || c == box || c == figure);
    };

    // A state is the box's cell and the side the figure stands on after a
    // push (4 per cell); the start state has its own slot. Breadth-first over
    // pushes gives the fewest pushes, and each walk between them is shortest.
    constexpr int kStart = kCells * 4;
    struct Link {
        int previous = -1;
        std::string letters;  // the walk and the push that lead here
    };
    std::vector<Link> links(kCells * 4 + 1);
    std::vector<char> seen(kCells * 4 + 1, 0);
    std::deque<int> queue{kStart};
    seen[kStart] = 1;
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        const Cell boxAt = state == kStart ? box : CellOf(state / 4);
        const Cell figureAt = state == kStart ? figure : Neighbour(boxAt, Turned(state % 4, 2));
        if (state != kStart && boxAt == target) {
            std::string letters;
            for (int s = state; s != kStart; s = links[s].previous) letters.insert(0, links[s].letters);
            return letters;
        }
        const WalkMap map = Explore(board, figureAt, boxAt, {box, figure});
        for (int d = 0; d < 4; ++d) {
            const Cell behind = Neighbour(boxAt, Turned(d, 2));
            const Cell ahead = Neighbour(boxAt, d);
            if (!inGrid(behind) || map.distance[IndexOf(behind)] < 0 || !boxMayEnter(ahead)) continue;
            const int next = IndexOf(ahead) * 4 + d;
            if (seen[next]) continue;
            seen[next] = 1;
            links[next] = {state, LettersTo(map, behind) + LetterOf(static_cast<Direction>(d))};
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

}  // namespace quendle
