#pragma once
// The separate areas of free floor among the boxes, counted for a position
// and then for each of its successors, where one box has moved. Only the
// areas next to the cells that changed can differ, so a successor's count
// needs no walk: where the moved box may cut an area apart, one walk of that
// area tells the pieces for every move into it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solver/area_tree.h"
#include "solver/box_level.h"

namespace quendle {

class FloorRegions {
public:
    // Labels every area of free floor among `boxes` and returns how many
    // there are. `figureArea` has just walked the figure's area among them,
    // whose smallest cell is `figureCell`; it must not walk again while this
    // position's successors are counted.
    int Label(const BoxLevel& level, const BoxGrid& boxes, const Walker& figureArea, int figureCell);

    // What a successor's walk would find, worked out from the labels
    // after the box of the labelled position moved from `from` to `to`
    // (`boxes` shows the move) with the figure on `figure`: the smallest
    // cell of the figure's area and how many areas there are.
    struct AfterMove {
        int figureCell = -1;
        int regions = -1;
    };
    AfterMove After(const BoxLevel& level, const BoxGrid& boxes, int from, int to, int figure);

private:
    static int RingRuns(const BoxLevel& level, const BoxGrid& boxes, int cell, std::array<int, 4>& run, int shut = -1);
    // The area of a cell free in the labelled position: 0 for the figure's.
    std::uint32_t AreaOf(int cell) const {
        return figureArea_->Reached(cell) ? 0 : label_[static_cast<std::size_t>(cell)];
    }
    // The areas of the labelled position that a move from `from` to `to`
    // touches: the area of `to` first, then those beside `from`.
    struct Touched {
        std::array<std::uint32_t, 5> areas{};
        std::size_t count = 0;
        bool fromJoinsToArea = false;  // an area beside `from` is the area of `to`
        int fromPiece = 0;             // the smallest cell of `from` and the areas beside it

        bool Holds(std::uint32_t area) const {
            return std::find(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(count), area) !=
                   areas.begin() + static_cast<std::ptrdiff_t>(count);
        }
    };
    Touched TouchedBy(const BoxLevel& level, const BoxGrid& boxes, int from, int to);
    // After() where the box on `to` may cut its area apart.
    AfterMove AfterCut(const BoxLevel& level, const BoxGrid& boxes, int from, int to, int figure,
                       const Touched& touched);
    // The smallest cell of an area other than `cell`.
    int SmallestWithout(std::uint32_t area, int cell);

    // The smallest two cells of each area (kCellCount where there is none);
    // the figure's second is looked for only when needed.
    struct Area {
        int first, second;
    };
    std::vector<Area> areas_;
    bool figureSecondKnown_ = false;
    const Walker* figureArea_ = nullptr;
    std::vector<std::uint32_t> label_;  // area of each cell outside the figure's, where labelStamp_ is current
    std::vector<std::uint32_t> labelStamp_;
    std::uint32_t labelled_ = 0;
    int count_ = 0;
    std::vector<int> queue_;
    AreaTree tree_;  // of the areas moves cut into, walked when first needed
};

}  // namespace quendle
