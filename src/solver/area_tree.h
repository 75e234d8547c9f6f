#pragma once
// One depth-first walk over an area of free floor tells, for every cell of
// it, which pieces the area falls into when a box is put on that cell (the
// cut cells of the area and the subtrees they cut off), and the smallest cell
// of each piece. So a push into the area needs no walk of its own.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

class AreaTree {
public:
    AreaTree();
    // Forgets the areas walked: the boxes have changed.
    void Clear();

    // Walks the area of `root` among `boxes`, where `shut` counts as a box and
    // `opened` as free floor (the boxes of a position one move on, taken back).
    void Walk(const BoxLevel& level, const BoxGrid& boxes, int root, int shut, int opened);
    bool Walked(int cell) const { return place_[static_cast<std::size_t>(cell)] >= first_; }

    // The pieces of a walked area without its cell `cut`: those of the
    // subtrees it cuts off, then the rest of the area, if anything is left.
    struct Pieces {
        std::array<int, 4> child{};     // the subtree's root, or -1 for the rest
        std::array<int, 4> smallest{};  // smallest cell
        int count = 0;
    };
    Pieces Without(const BoxLevel& level, int cut);
    // Which of `pieces` holds `cell`, a cell of the area other than the cut.
    int PieceOf(const Pieces& pieces, int cell) const;

private:
    // Places count on over the walks of all positions, so that a place
    // before `first_` marks a cell not walked since Clear(). Kept apart from
    // the rest, as the walk looks at the places of every neighbour.
    std::vector<std::uint32_t> place_;
    struct Cell {
        std::uint32_t low = 0;  // the earliest place reached from its subtree by one step back
        std::uint32_t end = 0;  // place after its subtree
        int smallest = 0;       // smallest cell of its subtree
        int parent = -1;
    };
    // An area's places in the walk, and whether the smallest of its cells up
    // to and from each place are known: most areas never need them.
    struct Area {
        std::uint32_t begin, end;
        bool smallestKnown;
    };
    Area& AreaAt(std::uint32_t place);
    void FindSmallest(Area& area);

    std::vector<Cell> cells_;
    std::vector<Area> areas_;
    std::uint32_t first_ = 1, next_ = 1;  // the first place since Clear(), and the next
    // By place since Clear(): the cell, and the smallest cell of its area up to and from it.
    std::vector<int> order_, smallestUpTo_, smallestFrom_;
    std::vector<std::array<int, 2>> stack_;  // cell, next direction
};

}  // namespace quendle
