#pragma once
// A goal room: destinations behind a single entrance cell, with no box in
// them at the start. Every box for the room comes in through the entrance,
// so the room is best filled in an order that never walls off a destination
// still empty. That order is found backward from the full room: the
// destination emptied first is the one a box, with all others in place, can
// still be pushed onto from the entrance; and so on. A quick search then
// pushes each box that reaches the entrance on to the next destination of
// the order as one move.

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

class GoalRoom {
public:
    // The room with the most destinations (the smallest of equals), if the
    // level has one of at least two destinations that can be filled in some order.
    static std::optional<GoalRoom> Find(const BoxLevel& level);

    int Entrance() const { return entrance_; }
    bool Inside(int cell) const { return inside_[static_cast<std::size_t>(cell)]; }
    // Destinations in the order they are filled.
    const std::vector<int>& Order() const { return order_; }

    // When a box was just pushed from `from` onto the entrance and the room
    // holds exactly the boxes of the order's first destinations: the pushes
    // (figure cell * 4 + direction) that bring it on to the next one, the
    // push onto the entrance not included. Otherwise nullptr.
    const std::vector<std::uint32_t>* Pushes(const BoxGrid& boxes, int from) const;

private:
    GoalRoom(const BoxLevel& level, int entrance, std::vector<bool> inside);
    // Pushes that bring a lone box from the entrance, the figure at `outside`,
    // onto `goal` among boxes on `filled`; empty when there is no way.
    std::vector<std::uint32_t> PathTo(int goal, int outside, const std::vector<bool>& filled) const;
    bool FindOrder();

    const BoxLevel* level_;
    int entrance_;
    std::vector<bool> inside_;
    std::vector<int> cells_;    // the room's cells and the entrance
    std::vector<int> outside_;  // neighbours of the entrance out of the room
    std::vector<int> order_;
    // pushes_[k * outside_.size() + o]: the way onto order_[k] from outside_[o].
    std::vector<std::vector<std::uint32_t>> pushes_;
};

}  // namespace quendle
