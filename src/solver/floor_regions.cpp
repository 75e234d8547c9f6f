#include "solver/floor_regions.h"

#include <algorithm>
#include <array>

namespace quendle {
namespace {

// Stamps mark cells without clearing them; on the rare wrap to zero
// everything is cleared once.
std::uint32_t NextStamp(std::vector<std::uint32_t>& stamps, std::uint32_t& current) {
    if (stamps.empty()) stamps.assign(kCellCount, 0);
    if (++current == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        current = 1;
    }
    return current;
}

}  // namespace

int FloorRegions::Label(const BoxLevel& level, const BoxGrid& boxes, const Walker& figureArea, int figureCell) {
    const std::uint32_t now = NextStamp(labelStamp_, labelled_);
    if (label_.empty()) label_.assign(kCellCount, 0);
    figureArea_ = &figureArea;
    areas_.assign(1, {figureCell, kCellCount});
    figureSecondKnown_ = false;
    tree_.Clear();
    // Every other area the figure may ever reach lies beside a box: without
    // the boxes that floor is one area. So the cells beside the boxes find
    // them all, and the figure's area, most of the floor, is not walked again.
    const std::size_t freeCells = level.openCells.size() - boxes.cells.size();
    if (figureArea.ReachedCount() < freeCells)
        for (const int box : boxes.cells)
            for (int side = 0; side < 4; ++side) {
                const int first = level.Next(box, side);
                if (first == kNoNeighbour || boxes.at[first] >= 0 || figureArea.Reached(first) ||
                    labelStamp_[static_cast<std::size_t>(first)] == now)
                    continue;
                const auto area = static_cast<std::uint32_t>(areas_.size());
                areas_.push_back({first, kCellCount});
                Area& smallest = areas_.back();
                queue_.assign(1, first);
                labelStamp_[static_cast<std::size_t>(first)] = now;
                label_[static_cast<std::size_t>(first)] = area;
                for (std::size_t i = 0; i < queue_.size(); ++i)
                    for (int d = 0; d < 4; ++d) {
                        const int next = level.Next(queue_[i], d);
                        if (next == kNoNeighbour || boxes.at[next] >= 0 ||
                            labelStamp_[static_cast<std::size_t>(next)] == now)
                            continue;
                        labelStamp_[static_cast<std::size_t>(next)] = now;
                        label_[static_cast<std::size_t>(next)] = area;
                        if (next < smallest.first) {
                            smallest.second = smallest.first;
                            smallest.first = next;
                        } else if (next < smallest.second) {
                            smallest.second = next;
                        }
                        queue_.push_back(next);
                    }
            }
    count_ = static_cast<int>(areas_.size());
    return count_;
}

int FloorRegions::SmallestWithout(std::uint32_t area, int cell) {
    if (area == 0 && !figureSecondKnown_) {
        int second = kCellCount;
        for (const int reached : figureArea_->ReachedCells())
            if (reached != areas_[0].first) second = std::min(second, reached);
        areas_[0].second = second;
        figureSecondKnown_ = true;
    }
    const Area& a = areas_[area];
    return a.first != cell ? a.first : a.second;
}

// Which free cells beside `cell` hang together through the eight cells
// around it: run[d] numbers the run of open cells round `cell` that holds the
// side in direction d (-1 where that side is not free). Returns how many runs
// hold a side; with one at most, a box put on `cell` cuts no area apart.
// `shut` counts as not free.
int FloorRegions::RingRuns(const BoxLevel& level, const BoxGrid& boxes, int cell, std::array<int, 4>& run, int shut) {
    std::array<bool, 8> open{};
    for (int d = 0; d < 4; ++d) {
        const int side = level.Next(cell, d), nextSide = level.Next(cell, (d + 1) % 4);
        int corner = side == kNoNeighbour ? kNoNeighbour : level.Next(side, (d + 1) % 4);
        if (corner == kNoNeighbour && nextSide != kNoNeighbour) corner = level.Next(nextSide, d);
        open[static_cast<std::size_t>(2 * d)] = side != kNoNeighbour && side != shut && boxes.at[side] < 0;
        open[static_cast<std::size_t>(2 * d + 1)] = corner != kNoNeighbour && corner != shut && boxes.at[corner] < 0;
    }
    run.fill(-1);
    // Start after a cell that is not open, so that no run wraps round.
    std::size_t closed = 0;
    while (closed < 8 && open[closed]) ++closed;
    if (closed == 8) {
        run.fill(0);
        return 1;
    }
    int runs = 0;
    bool counted = false;  // whether the run met so far holds a side
    for (std::size_t k = 1; k <= 8; ++k) {
        const std::size_t i = (closed + k) % 8;
        if (!open[i]) {
            counted = false;
            continue;
        }
        if (i % 2 == 0) {
            if (!counted) {
                ++runs;
                counted = true;
            }
            run[i / 2] = runs - 1;
        }
    }
    return runs;
}

FloorRegions::Touched FloorRegions::TouchedBy(const BoxLevel& level, const BoxGrid& boxes, int from, int to) {
    Touched touched;
    touched.areas[0] = AreaOf(to);
    touched.count = 1;
    touched.fromPiece = from;
    for (int d = 0; d < 4; ++d) {
        const int next = level.Next(from, d);
        // Free before the move: not a box then, which is `to` or a cell that
        // holds no box now either.
        if (next == kNoNeighbour || next == to || boxes.at[next] >= 0) continue;
        const std::uint32_t area = AreaOf(next);
        touched.fromPiece = std::min(touched.fromPiece, SmallestWithout(area, to));
        touched.fromJoinsToArea = touched.fromJoinsToArea || area == touched.areas[0];
        if (!touched.Holds(area)) touched.areas[touched.count++] = area;
    }
    return touched;
}

FloorRegions::AfterMove FloorRegions::After(const BoxLevel& level, const BoxGrid& boxes, int from, int to, int figure) {
    const Touched touched = TouchedBy(level, boxes, from, to);
    const std::uint32_t toArea = touched.areas[0];
    const int fromPiece = touched.fromPiece;
    const bool fromJoinsToArea = touched.fromJoinsToArea;
    const auto touchedCount = static_cast<int>(touched.count);
    auto isTouched = [&](std::uint32_t area) { return touched.Holds(area); };
    // `from` held a box before, so it has no label; it lies beside its areas.
    const std::uint32_t figureArea = figure == from ? toArea : AreaOf(figure);
    const bool figureBesideFrom = figure == from || (figureArea != toArea && isTouched(figureArea));
    // Whether the rest of the area of `to` stays in one piece (if anything
    // is left of it) is seen round `to`, without `from`, which the area did
    // not hold. `from` and the areas beside it are one piece more; the two
    // are one piece together when `from` touches the rest of the area of
    // `to` (a way round `to` through `from` passes a cell of that area
    // beside `from`). Where the ring round `to` cannot tell, the area's
    // tree does.
    std::array<int, 4> run{};
    if (RingRuns(level, boxes, to, run, from) > 1) return AfterCut(level, boxes, from, to, figure, touched);
    const bool toAreaLeft = std::any_of(run.begin(), run.end(), [](int r) { return r >= 0; });
    const bool apart = toAreaLeft && !fromJoinsToArea;
    const int toPiece = toAreaLeft ? SmallestWithout(toArea, to) : kCellCount;
    const int regions = count_ - touchedCount + (apart ? 2 : 1);
    if (figureBesideFrom) return {apart ? fromPiece : std::min(fromPiece, toPiece), regions};
    if (figureArea == toArea) return {apart ? toPiece : std::min(fromPiece, toPiece), regions};
    return {areas_[figureArea].first, regions};  // an area the move did not touch
}

FloorRegions::AfterMove FloorRegions::AfterCut(const BoxLevel& level, const BoxGrid& boxes, int from, int to,
                                               int figure, const Touched& touched) {
    // The box on `to` may cut its area into pieces: the area's tree tells
    // which, walked once for all the moves into that area.
    const std::uint32_t toArea = touched.areas[0];
    if (!tree_.Walked(to)) tree_.Walk(level, boxes, to, from, to);
    const AreaTree::Pieces pieces = tree_.Without(level, to);
    // `from` joins the areas beside it and those of the pieces it touches.
    std::array<bool, 4> joined{};
    int fromPiece = from;
    for (int d = 0; d < 4; ++d) {
        const int next = level.Next(from, d);
        if (next == kNoNeighbour || next == to || boxes.at[next] >= 0) continue;
        const std::uint32_t area = AreaOf(next);
        if (area != toArea) {
            fromPiece = std::min(fromPiece, areas_[area].first);
            continue;
        }
        const auto piece = static_cast<std::size_t>(tree_.PieceOf(pieces, next));
        joined[piece] = true;
        fromPiece = std::min(fromPiece, pieces.smallest[piece]);
    }
    const auto apart = static_cast<int>(
        std::count(joined.begin(), joined.begin() + pieces.count, false));  // pieces `from` does not reach
    const int regions = count_ - static_cast<int>(touched.count) + 1 + apart;
    if (figure == from) return {fromPiece, regions};
    const std::uint32_t figureArea = AreaOf(figure);
    if (figureArea == toArea) {
        const auto piece = static_cast<std::size_t>(tree_.PieceOf(pieces, figure));
        return {joined[piece] ? fromPiece : pieces.smallest[piece], regions};
    }
    return {touched.Holds(figureArea) ? fromPiece : areas_[figureArea].first, regions};
}

}  // namespace quendle
