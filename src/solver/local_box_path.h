#pragma once
// The fewest pushes that bring one box onto a cell within a small set of
// cells, the figure walking round it: a search over (box, figure) pairs in
// which walks cost nothing and pushes one. Goal rooms and goal areas plan
// with it how a box comes in among the boxes already in place.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

// Kept between searches, so that repeated ones allocate nothing.
struct BoxPathScratch {
    std::vector<int> parent, pushes;
    std::vector<std::uint32_t> step;
};

// Box and figure keep to `cells`; local[cell] is a cell's index there, or -1.
// blocked(cell) tells where something else stands. Sets `path` to the pushes
// (figure cell * 4 + direction) that take the box from `box`, the figure on
// `figure`, onto `goal`; false when there is no way.
template <class Blocked>
bool LocalBoxPath(const BoxLevel& level, const std::vector<int>& cells, const std::vector<int>& local, int box,
                  int figure, int goal, Blocked blocked, std::vector<std::uint32_t>& path, BoxPathScratch& scratch) {
    path.clear();
    const std::size_t m = cells.size();
    auto index = [&](int cell) { return cell == kNoNeighbour ? -1 : local[static_cast<std::size_t>(cell)]; };
    if (index(box) < 0 || index(figure) < 0) return false;
    constexpr std::uint32_t kWalk = 0xFFFFFFFF;
    constexpr int kUnseen = 1 << 30;
    scratch.parent.assign(m * m, -1);
    scratch.step.assign(m * m, kWalk);
    scratch.pushes.assign(m * m, kUnseen);
    auto state = [&](int b, int f) {
        return static_cast<std::size_t>(index(b)) * m + static_cast<std::size_t>(index(f));
    };
    auto free = [&](int cell, int b) { return index(cell) >= 0 && cell != b && !blocked(cell); };
    const std::size_t start = state(box, figure);
    scratch.pushes[start] = 0;
    std::deque<std::size_t> queue{start};
    std::size_t end = m * m;
    while (!queue.empty()) {
        const std::size_t s = queue.front();
        queue.pop_front();
        const int b = cells[s / m], f = cells[s % m];
        if (b == goal) {
            end = s;
            break;
        }
        for (int d = 0; d < 4; ++d) {
            const int next = level.Next(f, d);
            if (next == b) {
                const int to = level.Next(b, d);
                if (!free(to, b) || level.Dead(to)) continue;
                const std::size_t t = state(to, b);
                if (scratch.pushes[t] <= scratch.pushes[s] + 1) continue;
                scratch.pushes[t] = scratch.pushes[s] + 1;
                scratch.parent[t] = static_cast<int>(s);
                scratch.step[t] = static_cast<std::uint32_t>(f * 4 + d);
                queue.push_back(t);
            } else if (free(next, b)) {
                const std::size_t t = state(b, next);
                if (scratch.pushes[t] <= scratch.pushes[s]) continue;
                scratch.pushes[t] = scratch.pushes[s];
                scratch.parent[t] = static_cast<int>(s);
                scratch.step[t] = kWalk;
                queue.push_front(t);
            }
        }
    }
    if (end == m * m) return false;
    for (int s = static_cast<int>(end); s >= 0; s = scratch.parent[static_cast<std::size_t>(s)])
        if (scratch.step[static_cast<std::size_t>(s)] != kWalk)
            path.push_back(scratch.step[static_cast<std::size_t>(s)]);
    std::reverse(path.begin(), path.end());
    return true;
}

}  // namespace quendle
