/*
 * Picks a group of neighbouring destinations, empty at the start and fed through at least two
 * entrances, works out an order to fill it, and answers questions about single pushes against that
 * order. Candidates groups destinations by flood fill and adds floor cells wedged between two of
 * them. Find builds a GoalArea for at most kAreasTried of them, most destinations first, and keeps
 * the first that passes the size checks and FindOrder. The constructor grows the area by kRim
 * steps into cells_ and finds the entrances, and FindOrder fills order_ and ways_. Breaks and
 * Pushes both start from Filled, so they only act while the area holds boxes on a leading run of
 * order_.
 */
#include "solver/goal_area.h"

#include <algorithm>

namespace quendle {
namespace {

// The searches run on the area and the cells this many steps round it: room
// enough for the figure to step round a box at an entrance, small enough to
// search (box cell x figure cell) at every push that may start a macro.
constexpr int kRim = 2;
// Find skips an area whose cells_, the area with its rim, has more cells than this.
constexpr std::size_t kLargestSearch = 120;
// Only this many candidates, in the order Candidates returns them, ever reach FindOrder.
constexpr std::size_t kAreasTried = 4;

// Marks each cell that holds a box on the start board; boxes are read from index 1 through
// boxCount.
std::vector<bool> StartBoxes(const BoxLevel& level) {
    std::vector<bool> box(kCellCount, false);
    const Board& start = level.level.start;
    for (int b = 1; b <= level.boxCount; ++b)
        box[static_cast<std::size_t>(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col))] = true;
    return box;
}

// Groups of destinations next to each other, with the floor cells wedged
// between two of them (a box left there blocks both), largest first.
std::vector<std::vector<bool>> Candidates(const BoxLevel& level) {
    const std::vector<bool> box = StartBoxes(level);
    std::vector<bool> seen(kCellCount, false);
    std::vector<std::pair<int, std::vector<bool>>> found;
    for (const int first : level.openCells) {
        // `seen` is shared across groups, so each destination joins exactly one group, started
        // from the first of its cells in openCells order.
        if (!level.goal[static_cast<std::size_t>(first)] || seen[static_cast<std::size_t>(first)]) continue;
        std::vector<int> queue{first};
        seen[static_cast<std::size_t>(first)] = true;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (int d = 0; d < 4; ++d) {
                const int next = level.Next(queue[i], d);
                if (next == kNoNeighbour || !level.goal[static_cast<std::size_t>(next)] ||
                    seen[static_cast<std::size_t>(next)])
                    continue;
                seen[static_cast<std::size_t>(next)] = true;
                queue.push_back(next);
            }
        // A lone destination makes no area.
        if (queue.size() < 2) continue;
        std::vector<bool> inside(kCellCount, false);
        for (const int cell : queue) inside[static_cast<std::size_t>(cell)] = true;
        // A floor cell joins when its two neighbours on one line, directions d and d + 2, are both
        // destinations of this group. Because both must be destinations, a wedged cell never lets
        // another floor cell join. For example, destinations to the left and right of a floor cell
        // make that cell part of the area.
        for (const int cell : level.openCells) {
            if (inside[static_cast<std::size_t>(cell)]) continue;
            for (int d = 0; d < 2; ++d) {
                const int a = level.Next(cell, d), b = level.Next(cell, d + 2);
                if (a != kNoNeighbour && b != kNoNeighbour && level.goal[static_cast<std::size_t>(a)] &&
                    level.goal[static_cast<std::size_t>(b)] && inside[static_cast<std::size_t>(a)] &&
                    inside[static_cast<std::size_t>(b)])
                    inside[static_cast<std::size_t>(cell)] = true;
            }
        }
        const bool boxed = std::any_of(level.openCells.begin(), level.openCells.end(), [&](int cell) {
            return inside[static_cast<std::size_t>(cell)] && box[static_cast<std::size_t>(cell)];
        });
        // Groups holding a start box are dropped. The sort key is the number of destinations,
        // without the wedged floor cells.
        if (!boxed) found.emplace_back(static_cast<int>(queue.size()), std::move(inside));
    }
    // The sort is stable and puts the most destinations first, so equal groups keep their
    // openCells order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<bool>> areas;
    for (auto& [goals, inside] : found) areas.push_back(std::move(inside));
    return areas;
}

}  // namespace

std::optional<GoalArea> GoalArea::Find(const BoxLevel& level) {
    std::vector<std::vector<bool>> candidates = Candidates(level);
    // Working out an order costs many small searches: a few areas at most.
    if (candidates.size() > kAreasTried) candidates.resize(kAreasTried);
    for (std::vector<bool>& inside : candidates) {
        GoalArea area(level, std::move(inside));
        // The cheap checks come first, so FindOrder only runs on areas with two entrances and at
        // most kLargestSearch cells. The first success, the largest of those tried, is returned.
        if (area.entrances_.size() >= 2 && area.cells_.size() <= kLargestSearch && area.FindOrder()) return area;
    }
    return std::nullopt;
}

GoalArea::GoalArea(const BoxLevel& level, std::vector<bool> inside)
    : level_(&level), inside_(std::move(inside)), local_(kCellCount, -1) {
    // Breadth-first search from every area cell at once, so a cell's distance is its step count to
    // the nearest area cell.
    std::vector<int> distance(kCellCount, -1), queue;
    for (const int cell : level.openCells)
        if (inside_[static_cast<std::size_t>(cell)]) {
            distance[static_cast<std::size_t>(cell)] = 0;
            queue.push_back(cell);
        }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int cell = queue[i];
        // Cells at distance kRim are kept but not expanded, so cells_ ends up as the area plus
        // every cell at most two steps out.
        if (distance[static_cast<std::size_t>(cell)] == kRim) continue;
        for (int d = 0; d < 4; ++d) {
            const int next = level.Next(cell, d);
            if (next == kNoNeighbour || distance[static_cast<std::size_t>(next)] >= 0) continue;
            distance[static_cast<std::size_t>(next)] = distance[static_cast<std::size_t>(cell)] + 1;
            queue.push_back(next);
        }
    }
    // cells_ keeps the search order, with the area cells first, and local_ maps each of them back
    // to its index, -1 elsewhere.
    cells_ = queue;
    for (std::size_t i = 0; i < cells_.size(); ++i) local_[static_cast<std::size_t>(cells_[i])] = static_cast<int>(i);
    // An entrance: a box on it can be pushed into the area, the figure
    // standing outside behind it.
    for (const int cell : cells_) {
        // An entrance lies next to the area, so the cell behind it is at most kRim steps out and
        // is already in cells_ for the searches. Cells the level marks dead are never entrances,
        // and the break lists each cell once.
        if (Inside(cell)) continue;
        for (int d = 0; d < 4; ++d) {
            const int in = level.Next(cell, d), behind = level.Next(cell, (d + 2) % 4);
            if (in != kNoNeighbour && Inside(in) && behind != kNoNeighbour && !Inside(behind) && !level.Dead(cell)) {
                entrances_.push_back(cell);
                break;
            }
        }
    }
}

bool GoalArea::FindOrder() {
    std::vector<int> left;
    for (const int cell : cells_)
        if (Inside(cell) && level_->goal[static_cast<std::size_t>(cell)]) left.push_back(cell);
    // The search starts from the full area, with every destination filled. `blocked` reads
    // `filled` by reference, so it sees each toggle below.
    std::vector<bool> filled(kCellCount, false);
    for (const int cell : left) filled[static_cast<std::size_t>(cell)] = true;
    auto blocked = [&](int cell) { return filled[static_cast<std::size_t>(cell)]; };
    Scratch scratch;
    std::vector<std::uint32_t> path;
    // Backward: empty the destination a box could be brought onto last with
    // the fewest pushes, from any entrance. Emptying one never hinders
    // another, so when any order exists this finds one.
    std::vector<int> emptied;
    std::vector<std::vector<int>> ways;
    while (!left.empty()) {
        // best == left.size() means no candidate has been found yet.
        std::size_t best = left.size(), bestPushes = 0;
        std::vector<int> bestWays;
        for (std::size_t i = 0; i < left.size(); ++i) {
            // Each remaining destination is emptied in turn, with all the others still filled, and
            // restored afterwards.
            filled[static_cast<std::size_t>(left[i])] = false;
            std::size_t fewest = 0;
            std::vector<int> through;
            for (const int entrance : entrances_) {
                bool found = false;
                // For each entrance only the first side the figure can push from counts. fewest
                // keeps the shortest such path over the entrances that work.
                for (int d = 0; d < 4 && !found; ++d) {
                    const int figure = level_->Next(entrance, d);
                    if (figure == kNoNeighbour || Inside(figure)) continue;
                    if (!LocalBoxPath(*level_, cells_, local_, entrance, figure, left[i], blocked, path, scratch))
                        continue;
                    found = true;
                    if (through.empty() || path.size() < fewest) fewest = path.size();
                }
                if (found) through.push_back(entrance);
            }
            // The destination with the fewest pushes wins; on equal counts the earlier one in left
            // stays.
            if (!through.empty() && (best == left.size() || fewest < bestPushes)) {
                best = i;
                bestPushes = fewest;
                bestWays = through;
            }
            filled[static_cast<std::size_t>(left[i])] = true;
        }
        // If no destination can be reached with the rest in place, the area has no order.
        if (best == left.size()) return false;
        filled[static_cast<std::size_t>(left[best])] = false;
        emptied.push_back(left[best]);
        ways.push_back(std::move(bestWays));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    // Reversing puts the destination emptied last first in the order. For example, with A deep in
    // a dead-end column behind B, only B can be emptied while both are filled, so emptied is B, A
    // and order_ is A, B. ways_[k] then lists the entrances for order_[k] with order_[0..k)
    // filled.
    order_.assign(emptied.rbegin(), emptied.rend());
    ways_.assign(ways.rbegin(), ways.rend());
    return true;
}

// Counts the boxes on any area cell, wedged floor included, then the run of order_ destinations
// from its start that hold boxes. Equal counts mean the boxes sit on exactly that run. For
// example, order A, B, C with boxes on A and C gives inArea 2 and k 1, so the result is -1.
int GoalArea::Filled(const BoxGrid& boxes) const {
    std::size_t k = 0, inArea = 0;
    for (const int cell : cells_)
        if (Inside(cell) && boxes.at[cell] >= 0) ++inArea;
    while (k < order_.size() && boxes.at[order_[k]] >= 0) ++k;
    return k == inArea ? static_cast<int>(k) : -1;
}

bool GoalArea::Breaks(const BoxGrid& boxes, int from, int to) const {
    // A push that neither leaves nor enters the area changes nothing here.
    if (!Inside(from) && !Inside(to)) return false;
    const int before = Filled(boxes);
    // Outside the ordered state there is no order left to break.
    if (before < 0) return false;
    // After the push: the box on `from` is gone and one stands on `to`.
    if (Inside(from)) return true;  // a box already in place moves
    // From here on the box enters from outside. It breaks the order unless the area is unfinished
    // and `to` is the next destination. For example, with order A, B and A filled, a push onto B
    // keeps the order, and a push onto any other area cell breaks it.
    return static_cast<std::size_t>(before) == order_.size() || to != order_[static_cast<std::size_t>(before)];
}

bool GoalArea::Pushes(const BoxGrid& boxes, int from, int to, std::vector<std::uint32_t>& path,
                      Scratch& scratch) const {
    // `to` must lie among the searched cells and be either in the area or an entrance.
    if (Inside(from) || local_[static_cast<std::size_t>(to)] < 0) return false;
    if (!Inside(to) && std::find(entrances_.begin(), entrances_.end(), to) == entrances_.end()) return false;
    const int k = Filled(boxes);
    // There is no macro when the area is full or when the push already lands on the next
    // destination.
    if (k < 0 || static_cast<std::size_t>(k) == order_.size() || to == order_[static_cast<std::size_t>(k)])
        return false;
    // The box has left `from`, so that cell is free; every other box counts as blocking.
    auto blocked = [&](int cell) { return cell != from && boxes.at[cell] >= 0; };
    // The search starts with the box on `to` and the figure on `from`, where the push left it, and
    // heads for order_[k]. An empty result counts as no macro.
    return LocalBoxPath(*level_, cells_, local_, to, from, order_[static_cast<std::size_t>(k)], blocked, path,
                        scratch) &&
           !path.empty();
}

}  // namespace quendle
