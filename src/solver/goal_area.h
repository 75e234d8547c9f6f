#pragma once
// A goal area: destinations next to each other, with no box on them at the
// start, that boxes reach through several entrances. Filled in the wrong
// order, the first boxes wall off destinations still empty. An order that
// works is found backward from the full area: again and again, take out a
// box that can still be brought in from some entrance with all the others in
// place. A quick search then pushes each box that arrives at an entrance (or
// steps into the area) on to the next destination of the order as one move,
// when the boxes in place let it through.

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/box_level.h"
#include "solver/local_box_path.h"

namespace quendle {

class GoalArea {
public:
    // What one thread needs for the small searches of Pushes.
    using Scratch = BoxPathScratch;

    // The area with the most destinations (of at least two, through at least
    // two entrances) that can be filled in some order.
    static std::optional<GoalArea> Find(const BoxLevel& level);

    bool Inside(int cell) const { return inside_[static_cast<std::size_t>(cell)]; }
    // Cells outside the area from which a box is pushed straight in.
    const std::vector<int>& Entrances() const { return entrances_; }
    // Destinations in the order they are filled, and for each the entrances
    // a box for it may come through with the ones before it in place.
    const std::vector<int>& Order() const { return order_; }
    const std::vector<std::vector<int>>& Ways() const { return ways_; }

    // When a box was just pushed from `from` (outside the area) onto `to`, an
    // entrance or a cell of the area, and the area holds boxes on exactly the
    // order's first destinations: sets `path` to the pushes (figure cell * 4
    // + direction) that bring it on to the next one among the boxes in
    // place, the push onto `to` not included, and returns true. `boxes`
    // still shows the box on `from`.
    bool Pushes(const BoxGrid& boxes, int from, int to, std::vector<std::uint32_t>& path, Scratch& scratch) const;

    // Whether the push of a box from `from` onto `to` takes the area from
    // holding boxes on exactly the order's first destinations to holding
    // others: a quick search that keeps to the order leaves such pushes out.
    bool Breaks(const BoxGrid& boxes, int from, int to) const;

private:
    // How many of the order's first destinations hold boxes, when the area
    // holds boxes there and nowhere else; -1 otherwise.
    int Filled(const BoxGrid& boxes) const;

    GoalArea(const BoxLevel& level, std::vector<bool> inside);
    bool FindOrder();

    const BoxLevel* level_;
    std::vector<bool> inside_;
    std::vector<int> entrances_;
    std::vector<int> cells_;  // the area and the cells round it, where the searches run
    std::vector<int> local_;  // index of a cell in cells_, or -1
    std::vector<int> order_;
    std::vector<std::vector<int>> ways_;
};

}  // namespace quendle
