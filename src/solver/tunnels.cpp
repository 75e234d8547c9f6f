#include "solver/tunnels.h"

namespace quendle {

int TunnelEnd(const BoxLevel& level, const BoxGrid& boxes, int to, int d) {
    int cell = to;
    for (;;) {
        const int figure = level.Next(cell, (d + 2) % 4);
        const int next = level.Next(cell, d);
        // Walls on both sides of the box and of the figure behind it: the
        // figure cannot step round the box, and the box cannot leave sideways.
        if (level.goal[static_cast<std::size_t>(cell)] || !level.tunnel[static_cast<std::size_t>(cell) * 4 + d] ||
            figure == kNoNeighbour || !level.tunnel[static_cast<std::size_t>(figure) * 4 + d])
            return cell;
        if (next == kNoNeighbour || boxes.at[next] >= 0 || level.Dead(next)) return cell;
        cell = next;
    }
}

}  // namespace quendle
