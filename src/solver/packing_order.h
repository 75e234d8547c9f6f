#pragma once
// The order in which the destinations of a level are best filled, found
// backward from the solved position: again and again, take out the box that
// leaves with the fewest pulls (back to a starting cell of some box, the
// boxes not yet taken out standing still). Taking a box out never hinders
// another, so the boxes that only leave once others have gone come out last:
// those are the ones to pack first. A destination the way out of a later one
// runs over must wait for it; other destinations do not depend on each other.
// The search backward fills the starting cells, in an order found alike by
// pushing boxes out of them towards the destinations.
//
// How far a position has come along this order is a feature of the quick
// search: a box counts only once every cell that must be filled before its
// own counts.

#include <cstdint>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

class PackingOrder {
public:
    // The order of the destinations, for pushing forward.
    static PackingOrder ForDestinations(const BoxLevel& level);
    // The same backward: the order in which pulls from the destinations best
    // bring boxes back onto their starting cells, found by pushing them out.
    static PackingOrder ForStartingCells(const BoxLevel& level);

    // The cells to fill, the one to fill first first.
    const std::vector<int>& Order() const { return order_; }
    // Before()[k]: places in Order() of the cells that must be filled before
    // Order()[k], all earlier than k.
    const std::vector<std::vector<int>>& Before() const { return before_; }

    // How many cells in a row, from the first of the order, hold boxes.
    int Prefix(const BoxGrid& boxes) const;
    // How many cells hold boxes with every one that must be filled before
    // them counted too. `counted` is scratch, kept by the caller.
    int InPlan(const BoxGrid& boxes, std::vector<std::uint8_t>& counted) const;

private:
    // Fills `fill`; boxes taken out by pulls (else pushes) leave for `exits`.
    PackingOrder(const BoxLevel& level, std::vector<int> fill, const std::vector<int>& exits, bool pull);

    std::vector<int> order_;
    std::vector<std::vector<int>> before_;
};

}  // namespace quendle
