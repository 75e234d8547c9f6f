#pragma once
// Boxes frozen on destinations never move again, so they stand as walls for
// every box still to come. A push that freezes one can wall off destinations
// still empty: a dead-end column of destinations, say, whose boxes are
// pushed in from below by a figure standing on the destination under it,
// is lost for good once that destination is filled first. The dead squares,
// worked out once for the empty level, cannot see this.

#include <cstdint>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

class FrozenDestinations {
public:
    explicit FrozenDestinations(const BoxLevel& level);

    // After a push onto `cell` that froze no box off a destination: whether
    // the boxes frozen on destinations leave some empty destination that no
    // other box can be pushed onto any more.
    bool Lost(BoxGrid& boxes, int cell);

private:
    // Whether some box that can move stands where a lone box can still be
    // pushed onto `goal` from, past the walls.
    bool Reachable(const BoxGrid& boxes, int goal);

    const BoxLevel& level_;
    std::vector<std::uint32_t> wall_, reach_;  // stamps
    std::uint32_t stamp_ = 0, search_ = 0;
    std::vector<int> queue_;
};

}  // namespace quendle
