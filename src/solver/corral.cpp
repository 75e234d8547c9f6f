#include "solver/corral.h"

#include <algorithm>
#include <limits>

namespace quendle {

CorralFinder::CorralFinder(const BoxLevel& level) : level_(level), area_(kCellCount, -1) {}

bool CorralFinder::BoxOfArea(const BoxGrid& boxes, int cell, int k) const {
    if (boxes.at[cell] < 0) return false;
    for (int d = 0; d < 4; ++d) {
        const int next = level_.Next(cell, d);
        if (next != kNoNeighbour && boxes.at[next] < 0 && area_[static_cast<std::size_t>(next)] == k) return true;
    }
    return false;
}

bool CorralFinder::Qualifies(int k, const BoxGrid& boxes, const Walker& walker, std::vector<std::uint8_t>& mask,
                             int& pushes) {
    bool mustMove = false;
    pushes = 0;
    for (int c = starts_[static_cast<std::size_t>(k)]; c < starts_[static_cast<std::size_t>(k) + 1]; ++c) {
        const int cell = cells_[static_cast<std::size_t>(c)];
        if (level_.goal[static_cast<std::size_t>(cell)]) mustMove = true;  // a box has to come in
        for (int e = 0; e < 4; ++e) {
            const int boxCell = level_.Next(cell, e);
            if (boxCell == kNoNeighbour || boxes.at[boxCell] < 0) continue;
            const int box = boxes.at[boxCell];
            if (seenBox_[static_cast<std::size_t>(box)] == k) continue;
            seenBox_[static_cast<std::size_t>(box)] = k;
            if (!level_.goal[static_cast<std::size_t>(boxCell)]) mustMove = true;
            for (int d = 0; d < 4; ++d) {
                const int to = level_.Next(boxCell, d), from = level_.Next(boxCell, (d + 2) % 4);
                if (to == kNoNeighbour || from == kNoNeighbour || level_.Dead(to)) continue;  // never possible
                // Until one of the area's boxes moves, the figure stays out of
                // the area and no other box comes next to it: pushes from
                // inside it or onto one of its boxes cannot come first.
                if (area_[static_cast<std::size_t>(from)] == k || BoxOfArea(boxes, from, k) || BoxOfArea(boxes, to, k))
                    continue;
                // Any other push that could some day leave the area, or one
                // into it that the figure cannot make now, and the area proves
                // nothing.
                if (boxes.at[to] >= 0 || area_[static_cast<std::size_t>(to)] != k || !walker.Reached(from))
                    return false;
                mask[static_cast<std::size_t>(box)] =
                    static_cast<std::uint8_t>(mask[static_cast<std::size_t>(box)] | (1 << d));
                ++pushes;
            }
        }
    }
    return mustMove;
}

bool CorralFinder::Restrict(const BoxGrid& boxes, const Walker& walker, std::vector<std::uint8_t>& allowed) {
    const std::size_t n = boxes.cells.size();
    allowed.assign(n, 0x0F);
    for (const int cell : level_.openCells) area_[static_cast<std::size_t>(cell)] = -1;
    cells_.clear();
    starts_.clear();
    int areas = 0;
    for (const int cell : level_.openCells) {
        if (boxes.at[cell] >= 0 || walker.Reached(cell) || area_[static_cast<std::size_t>(cell)] >= 0) continue;
        starts_.push_back(static_cast<int>(cells_.size()));
        area_[static_cast<std::size_t>(cell)] = areas;
        cells_.push_back(cell);
        for (std::size_t i = static_cast<std::size_t>(starts_.back()); i < cells_.size(); ++i)
            for (int d = 0; d < 4; ++d) {
                const int next = level_.Next(cells_[i], d);
                if (next == kNoNeighbour || boxes.at[next] >= 0 || area_[static_cast<std::size_t>(next)] >= 0) continue;
                area_[static_cast<std::size_t>(next)] = areas;
                cells_.push_back(next);
            }
        ++areas;
    }
    if (areas == 0) return false;
    starts_.push_back(static_cast<int>(cells_.size()));
    seenBox_.assign(n, -1);
    int best = -1, fewest = std::numeric_limits<int>::max();
    for (int k = 0; k < areas; ++k) {
        mask_.assign(n, 0);
        int pushes = 0;
        if (!Qualifies(k, boxes, walker, mask_, pushes) || pushes >= fewest) continue;
        best = k;
        fewest = pushes;
        allowed = mask_;
        if (pushes == 0) break;  // nothing can ever move what must move: a dead position
    }
    if (best < 0) allowed.assign(n, 0x0F);
    best_ = static_cast<std::size_t>(std::max(best, 0));
    return best >= 0;
}

}  // namespace quendle
