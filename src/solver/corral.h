#pragma once
// Areas the figure cannot reach, closed off by boxes. When some box of such
// an area must still move, a push of one of its boxes has to come sooner or
// later; if every push its boxes could ever make goes into the area and the
// figure can make each of them now, that push may as well come first. The
// search then tries only those pushes, and none at all when there are none.

#include <cstdint>
#include <span>
#include <vector>

#include "solver/box_level.h"

namespace quendle {

class CorralFinder {
public:
    explicit CorralFinder(const BoxLevel& level);

    // allowed[box]: bit d set when the box may be pushed in direction d.
    // Returns true when an area restricts the pushes; otherwise every bit is set.
    bool Restrict(const BoxGrid& boxes, const Walker& walker, std::vector<std::uint8_t>& allowed);
    // The free cells of the area that restricted the pushes last.
    std::span<const int> Area() const {
        return std::span<const int>(cells_).subspan(static_cast<std::size_t>(starts_[best_]),
                                                    static_cast<std::size_t>(starts_[best_ + 1] - starts_[best_]));
    }

private:
    // A box next to a free cell of area k: it stays put until the area's first push.
    bool BoxOfArea(const BoxGrid& boxes, int cell, int k) const;
    // Whether area k qualifies; its pushes go to mask, counted in pushes.
    bool Qualifies(int k, const BoxGrid& boxes, const Walker& walker, std::vector<std::uint8_t>& mask, int& pushes);

    const BoxLevel& level_;
    std::vector<int> area_;            // area of each free cell the figure cannot reach, else -1
    std::vector<int> cells_, starts_;  // the cells of area k: cells_[starts_[k] .. starts_[k + 1])
    std::vector<int> seenBox_;         // area that last looked at each box
    std::vector<std::uint8_t> mask_;
    std::size_t best_ = 0;
};

}  // namespace quendle
