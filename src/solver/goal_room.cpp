/*
 * Finds a room, meaning a region cut off from the rest by one open cell that holds at least two
 * destinations and no start box, and fills it in a fixed order. Candidates tries every open cell
 * as the entrance, and Find builds rooms for the best few and keeps the first whose FindOrder
 * succeeds. FindOrder works the order out backward. It then stores, for each place in the order
 * and each cell outside the entrance, the pushes that bring a box in. Pushes only picks one of
 * those stored paths.
 */
#include "solver/goal_room.h"

#include <algorithm>
#include <tuple>

#include "solver/local_box_path.h"

namespace quendle {
namespace {

// Rooms bigger than this are left alone: the order's searches grow with the
// square of the room.
constexpr std::size_t kLargestRoom = 100;
// At most this many candidate rooms are tried, in sorted order.
constexpr std::size_t kRoomsTried = 4;

// One room found by the flood: its entrance cell, its cells, how many destinations it holds and
// how many cells it has.
struct Candidate {
    int entrance;
    std::vector<bool> inside;
    int goals;
    std::size_t size;
};

// Every area cut off from the rest by one open cell, holding destinations
// and no box.
std::vector<Candidate> Candidates(const BoxLevel& level) {
    std::vector<bool> box(kCellCount, false);
    const Board& start = level.level.start;
    for (int b = 1; b <= level.boxCount; ++b)
        box[static_cast<std::size_t>(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col))] = true;
    std::vector<Candidate> found;
    std::vector<int> component(kCellCount, -1), queue;
    for (const int entrance : level.openCells) {
        std::fill(component.begin(), component.end(), -1);
        // Marking the entrance as reached keeps every flood from crossing it, so each neighbour's
        // flood stays on its own side.
        component[static_cast<std::size_t>(entrance)] = 0;  // stands in for a wall
        int count = 0;
        // A neighbour already reached by an earlier neighbour's flood shares that component. count
        // numbers the components from 1.
        for (int d = 0; d < 4; ++d) {
            const int first = level.Next(entrance, d);
            if (first == kNoNeighbour || component[static_cast<std::size_t>(first)] >= 0) continue;
            ++count;
            queue.assign(1, first);
            component[static_cast<std::size_t>(first)] = count;
            int goals = 0;
            bool boxes = false;
            for (std::size_t i = 0; i < queue.size(); ++i) {
                const int cell = queue[i];
                goals += level.goal[static_cast<std::size_t>(cell)] ? 1 : 0;
                boxes = boxes || box[static_cast<std::size_t>(cell)];
                for (int e = 0; e < 4; ++e) {
                    const int next = level.Next(cell, e);
                    if (next == kNoNeighbour || component[static_cast<std::size_t>(next)] >= 0) continue;
                    component[static_cast<std::size_t>(next)] = count;
                    queue.push_back(next);
                }
            }
            // Components with a start box, fewer than two destinations or more than kLargestRoom
            // cells are not rooms.
            if (boxes || goals < 2 || queue.size() > kLargestRoom) continue;
            std::vector<bool> inside(kCellCount, false);
            for (const int cell : queue) inside[static_cast<std::size_t>(cell)] = true;
            found.push_back({entrance, std::move(inside), goals, queue.size()});
        }
        // An area that is everything but the entrance is no room.
        if (count < 2)
            found.erase(
                std::remove_if(found.begin(), found.end(), [&](const Candidate& c) { return c.entrance == entrance; }),
                found.end());
    }
    // Most destinations come first, and among equal counts the one with fewer cells. The sort is
    // stable, so equal candidates keep their openCells order.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(b.goals, a.size) < std::tie(a.goals, b.size);
    });
    return found;
}

}  // namespace

std::optional<GoalRoom> GoalRoom::Find(const BoxLevel& level) {
    std::vector<Candidate> candidates = Candidates(level);
    // Working out an order costs many small searches: a few rooms at most.
    if (candidates.size() > kRoomsTried) candidates.resize(kRoomsTried);
    for (Candidate& candidate : candidates) {
        // Find returns the first room that has an order, which by the sort holds the most
        // destinations of those tried.
        GoalRoom room(level, candidate.entrance, std::move(candidate.inside));
        if (room.FindOrder()) return room;
    }
    return std::nullopt;
}

GoalRoom::GoalRoom(const BoxLevel& level, int entrance, std::vector<bool> inside)
    : level_(&level), entrance_(entrance), inside_(std::move(inside)) {
    // cells_ takes the room's cells and the entrance in openCells order. outside_ takes the
    // entrance's neighbours that are not room cells, which are the cells the figure pushes a box
    // on the entrance from.
    for (const int cell : level.openCells)
        if (inside_[static_cast<std::size_t>(cell)] || cell == entrance) cells_.push_back(cell);
    for (int d = 0; d < 4; ++d) {
        const int next = level.Next(entrance, d);
        if (next != kNoNeighbour && !inside_[static_cast<std::size_t>(next)]) outside_.push_back(next);
    }
}

std::vector<std::uint32_t> GoalRoom::PathTo(int goal, int outside, const std::vector<bool>& filled) const {
    const BoxLevel& level = *level_;
    // d0 is the direction from `outside` onto the entrance; the box on the entrance moves the same
    // way, onto `first`.
    int d0 = 0;
    while (d0 < 4 && level.Next(outside, d0) != entrance_) ++d0;
    const int first = level.Next(entrance_, d0);
    // A box that would be pushed anywhere but into the room, or onto a filled destination, has no
    // way in.
    if (first == kNoNeighbour || !inside_[static_cast<std::size_t>(first)] || filled[static_cast<std::size_t>(first)])
        return {};
    // The push onto the entrance's inner neighbour comes first; the rest is
    // planned within the room and its entrance.
    std::vector<int> local(kCellCount, -1);
    // local maps each cell of cells_ to its index and every other cell to -1; it is rebuilt on
    // each call.
    for (std::size_t i = 0; i < cells_.size(); ++i) local[static_cast<std::size_t>(cells_[i])] = static_cast<int>(i);
    auto blocked = [&](int cell) { return static_cast<bool>(filled[static_cast<std::size_t>(cell)]); };
    std::vector<std::uint32_t> rest;
    BoxPathScratch scratch;
    // After the first push the box stands on `first` and the figure on the entrance.
    if (!LocalBoxPath(level, cells_, local, first, entrance_, goal, blocked, rest, scratch)) return {};
    // The first push is encoded like the rest, as figure cell times 4 plus direction.
    std::vector<std::uint32_t> path{static_cast<std::uint32_t>(outside * 4 + d0)};
    path.insert(path.end(), rest.begin(), rest.end());
    return path;
}

bool GoalRoom::FindOrder() {
    std::vector<int> left;
    for (const int cell : cells_)
        if (inside_[static_cast<std::size_t>(cell)] && level_->goal[static_cast<std::size_t>(cell)])
            left.push_back(cell);
    std::vector<bool> filled(kCellCount, false);
    for (const int cell : left) filled[static_cast<std::size_t>(cell)] = true;
    // Backward: empty the destination a box could be pushed onto last with
    // the fewest pushes. Emptying one never hinders another, so when any
    // order exists this finds one.
    std::vector<int> emptied;
    while (!left.empty()) {
        // best == left.size() means no candidate has been found yet.
        std::size_t best = left.size(), bestPushes = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            filled[static_cast<std::size_t>(left[i])] = false;
            // With this destination emptied and all other remaining ones filled, the shortest way
            // from any outside cell decides. An empty path means there is no way.
            for (const int outside : outside_) {
                const std::size_t pushes = PathTo(left[i], outside, filled).size();
                if (pushes > 0 && (best == left.size() || pushes < bestPushes)) {
                    best = i;
                    bestPushes = pushes;
                }
            }
            filled[static_cast<std::size_t>(left[i])] = true;
        }
        // If no destination can be reached with the others in place, the room has no order.
        if (best == left.size()) return false;
        filled[static_cast<std::size_t>(left[best])] = false;
        emptied.push_back(left[best]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    // The destination emptied last is the first to be filled.
    order_.assign(emptied.rbegin(), emptied.rend());
    // Going forward through the order with the earlier destinations filled, one path per outside
    // cell is stored at k * outside_.size() + o. An empty entry means that side has no way in.
    std::fill(filled.begin(), filled.end(), false);
    for (const int goal : order_) {
        for (const int outside : outside_) pushes_.push_back(PathTo(goal, outside, filled));
        filled[static_cast<std::size_t>(goal)] = true;
    }
    return true;
}

const std::vector<std::uint32_t>* GoalRoom::Pushes(const BoxGrid& boxes, int from) const {
    // The figure stands on `from` after the push, so `from` must be one of the outside cells.
    const auto o = std::find(outside_.begin(), outside_.end(), from);
    if (o == outside_.end()) return nullptr;
    // The room must hold boxes on the order's first k destinations and nowhere else.
    std::size_t k = 0, inRoom = 0;
    // The entrance is left out of the count, because the box just pushed stands there.
    for (const int cell : cells_)
        if (cell != entrance_ && boxes.at[cell] >= 0) ++inRoom;
    while (k < order_.size() && boxes.at[order_[k]] >= 0) ++k;
    // For example, order A, B, C with boxes on A and B gives k 2 and inRoom 2, so the stored way
    // onto C is returned. Boxes on A and C give k 1 and inRoom 2, so the result is nullptr. A full
    // room also gets nullptr.
    if (k != inRoom || k == order_.size()) return nullptr;
    const auto& path = pushes_[k * outside_.size() + static_cast<std::size_t>(o - outside_.begin())];
    // An empty stored path is reported as nullptr.
    return path.empty() ? nullptr : &path;
}

}  // namespace quendle
