#pragma once
// The order in which the destinations of a level are best filled, found
// backward from the solved position: again and again, take out the box that
// leaves with the fewest pulls (back to a starting cell of some box, the
// boxes not yet taken out standing still). Taking a box out never hinders
// another, so the boxes that only leave once others have gone come out last:
// those are the ones to pack first. A destination the way out of a later one
// runs over must wait for it; other destinations do not depend on each other.
//
// How far a position has come along this order is a feature of the quick
// search: a box on a destination counts only once every destination that
// must be filled before it counts.

#include <cstdint>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

class PackingOrder {
public:
    explicit PackingOrder(const BoxLevel& level);

    // Destinations, the one to fill first first.
    const std::vector<int>& Order() const { return order_; }
    // Before()[k]: places in Order() of the destinations that must be filled
    // before Order()[k], all earlier than k.
    const std::vector<std::vector<int>>& Before() const { return before_; }

    // How many destinations in a row, from the first of the order, hold boxes.
    int Prefix(const BoxGrid& boxes) const;
    // How many destinations hold boxes with every one that must be filled
    // before them counted too. `counted` is scratch, kept by the caller.
    int InPlan(const BoxGrid& boxes, std::vector<std::uint8_t>& counted) const;

private:
    std::vector<int> order_;
    std::vector<std::vector<int>> before_;
};

}  // namespace quendle
