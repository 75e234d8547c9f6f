#include "solver/area_tree.h"

#include <algorithm>
#include <limits>

namespace quendle {

AreaTree::AreaTree()
    : place_(kCellCount, 0),
      cells_(kCellCount),
      order_(kCellCount, 0),
      smallestUpTo_(kCellCount, 0),
      smallestFrom_(kCellCount, 0),
      stack_(kCellCount) {}

void AreaTree::Clear() {
    // Before the places run out, start again from 1 with every cell unwalked.
    if (next_ > std::numeric_limits<std::uint32_t>::max() - 2 * static_cast<std::uint32_t>(kCellCount)) {
        std::fill(place_.begin(), place_.end(), 0);
        next_ = 1;
    }
    first_ = next_;
    areas_.clear();
}

void AreaTree::Walk(const BoxLevel& level, const BoxGrid& boxes, int root, int shut, int opened) {
    const int* neighbour = level.neighbour.data();
    const int* box = boxes.at.data();
    std::uint32_t* place = place_.data();
    Cell* cells = cells_.data();
    int* order = order_.data();
    std::array<int, 2>* stack = stack_.data();
    const std::uint32_t first = first_;
    std::uint32_t next = next_;
    areas_.push_back({next, next, false});
    // Depth first without recursion: a corridor may be hundreds of cells
    // deep. The stack holds the cells above `cell` and where each goes on;
    // `low` and `smallest` are those of `cell` so far.
    std::size_t depth = 0;
    int cell = root, d = 0, parent = -1;
    std::uint32_t low = 0;
    int smallest = 0;
    for (;;) {
        if (d == 0) {  // a cell met for the first time; one gone back to goes on at 1 or later
            place[cell] = low = next;
            order[next++ - first] = cell;
            smallest = cell;
            cells[cell].parent = parent;
        }
        bool deeper = false;
        for (; d < 4; ++d) {
            const int side = neighbour[cell * 4 + d];
            if (side == kNoNeighbour || (side != opened && (side == shut || box[side] >= 0))) continue;
            const std::uint32_t at = place[side];
            if (at < first) {
                cells[cell].low = low;
                cells[cell].smallest = smallest;
                stack[depth++] = {cell, d + 1};
                parent = cell;
                cell = side;
                d = 0;
                deeper = true;
                break;
            }
            // The step back to the parent counts too: it lowers `low` to
            // the parent's place at most, which still tells a cut there.
            low = std::min(low, at);
        }
        if (deeper) continue;
        Cell& done = cells[cell];
        done.low = low;
        done.end = next;
        done.smallest = smallest;
        if (depth == 0) break;
        cell = stack[--depth][0];
        d = stack[depth][1];
        low = std::min(cells[cell].low, low);
        smallest = std::min(cells[cell].smallest, smallest);
    }
    next_ = next;
    areas_.back().end = next;
}

AreaTree::Area& AreaTree::AreaAt(std::uint32_t at) {
    for (Area& area : areas_)
        if (area.begin <= at && at < area.end) return area;
    return areas_.back();  // never: every walked place lies in an area
}

void AreaTree::FindSmallest(Area& area) {
    const std::size_t begin = area.begin - first_, end = area.end - first_;
    int least = kCellCount;
    for (std::size_t i = begin; i < end; ++i) smallestUpTo_[i] = least = std::min(least, order_[i]);
    least = kCellCount;
    for (std::size_t i = end; i-- > begin;) smallestFrom_[i] = least = std::min(least, order_[i]);
    area.smallestKnown = true;
}

AreaTree::Pieces AreaTree::Without(const BoxLevel& level, int cut) {
    Pieces pieces;
    const std::uint32_t at = place_[static_cast<std::size_t>(cut)];
    const Cell& c = cells_[static_cast<std::size_t>(cut)];
    // Everything outside the cut's subtree, the root's side, stays together;
    // the root has none.
    const bool restLeft = c.parent >= 0;
    // The smallest cell of the area is the rest's where the rest holds it:
    // outside the cut's subtree or in a subtree that stays joined.
    int least = kCellCount, rest = kCellCount;
    Area* area = nullptr;
    if (restLeft) {
        area = &AreaAt(at);
        least = cells_[static_cast<std::size_t>(order_[area->begin - first_])].smallest;
        const std::uint32_t leastAt = place_[static_cast<std::size_t>(least)];
        if (leastAt < at || leastAt >= c.end) rest = least;
    }
    for (int d = 0; d < 4; ++d) {
        const int next = level.Next(cut, d);
        if (next == kNoNeighbour || !Walked(next) || cells_[static_cast<std::size_t>(next)].parent != cut) continue;
        const Cell& child = cells_[static_cast<std::size_t>(next)];
        // A subtree with no step back above the cut hangs on the cut alone.
        if (!restLeft || child.low >= at) {
            pieces.child[static_cast<std::size_t>(pieces.count)] = next;
            pieces.smallest[static_cast<std::size_t>(pieces.count++)] = child.smallest;
        } else {
            rest = std::min(rest, child.smallest);
        }
    }
    if (restLeft && rest != least) {
        // Else the smallest of the cells before and after the cut's subtree.
        if (!area->smallestKnown) FindSmallest(*area);
        rest = std::min(rest, smallestUpTo_[at - 1 - first_]);
        if (c.end < area->end) rest = std::min(rest, smallestFrom_[c.end - first_]);
    }
    if (restLeft) {
        pieces.child[static_cast<std::size_t>(pieces.count)] = -1;
        pieces.smallest[static_cast<std::size_t>(pieces.count++)] = rest;
    }
    return pieces;
}

int AreaTree::PieceOf(const Pieces& pieces, int cell) const {
    const std::uint32_t at = place_[static_cast<std::size_t>(cell)];
    for (int k = 0; k < pieces.count; ++k) {
        const int child = pieces.child[static_cast<std::size_t>(k)];
        if (child < 0) continue;
        if (place_[static_cast<std::size_t>(child)] <= at && at < cells_[static_cast<std::size_t>(child)].end) return k;
    }
    return pieces.count - 1;  // the rest
}

}  // namespace quendle
