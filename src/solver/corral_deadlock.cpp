/*
 * Proves a closed-off area lost and keeps the proof as a pattern that prunes later positions.
 * DeadPatterns stores each proven box set with the cells the figure may stand on, indexed under
 * every box cell, so Holds only scans patterns touching the cell it is given. CorralProver::Lost
 * stamps the area and its rim of boxes, skips areas that failed before, runs Search on the rim
 * boxes alone, then drops boxes while Search still proves the loss. Search shares grid_, walker_
 * and region_ with Lost, and expects region_ already stamped with the current stamp_.
 */
#include "solver/corral_deadlock.h"

#include <algorithm>

namespace quendle {

DeadPatterns::DeadPatterns(const BoxLevel& level, std::size_t capacity)
    : level_(level), capacity_(capacity), byCell_(kCellCount) {}

void DeadPatterns::Add(Pattern pattern) {
    // A pattern needs at least one box, because it is indexed by its first box below. A full table
    // takes nothing more and evicts nothing.
    if (patterns_.size() >= capacity_ || pattern.boxes.empty()) return;
    // An equal pattern has the same first box, so scanning that one cell's list finds any
    // duplicate.
    for (const std::uint32_t id : byCell_[static_cast<std::size_t>(pattern.boxes.front())]) {
        const Pattern& known = patterns_[id];
        if (known.boxes == pattern.boxes && known.zone == pattern.zone) return;
    }
    const auto id = static_cast<std::uint32_t>(patterns_.size());
    // Listing the pattern under each of its cells lets Holds find it from any one box.
    for (const int cell : pattern.boxes) byCell_[static_cast<std::size_t>(cell)].push_back(id);
    patterns_.push_back(std::move(pattern));
}

bool DeadPatterns::Holds(const BoxGrid& boxes, int cell, int figure) const {
    const auto where = static_cast<std::size_t>(level_.compact[static_cast<std::size_t>(figure)]);
    for (const std::uint32_t id : byCell_[static_cast<std::size_t>(cell)]) {
        const Pattern& pattern = patterns_[id];
        if (!pattern.zone[where]) continue;
        // Boxes outside the pattern do not matter. Only the pattern's cells must all be occupied.
        if (std::all_of(pattern.boxes.begin(), pattern.boxes.end(), [&](int box) { return boxes.at[box] >= 0; }))
            return true;
    }
    return false;
}

CorralProver::CorralProver(const BoxLevel& level, std::size_t nodeLimit)
    : level_(level), nodeLimit_(nodeLimit), walker_(level), nextWalker_(level), region_(kCellCount, 0) {}

const std::uint16_t* CorralProver::Key(int figure) {
    cells_ = grid_.cells;
    std::sort(cells_.begin(), cells_.end());
    key_.assign(cells_.begin(), cells_.end());
    key_.push_back(static_cast<std::uint16_t>(figure));
    return key_.data();
}

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

bool CorralProver::Lost(const BoxGrid& boxes, std::span<const int> area, int figure, DeadPatterns::Pattern& learned) {
    // When the counter wraps to 0, every cell is cleared, so old marks cannot match the new stamp.
    if (++stamp_ == 0) {
        std::fill(region_.begin(), region_.end(), 0);
        stamp_ = 1;
    }
    for (const int cell : area) region_[static_cast<std::size_t>(cell)] = stamp_;
    std::vector<int> rim;
    for (const int cell : area)
        for (int d = 0; d < 4; ++d) {
            const int next = level_.Next(cell, d);
            if (next == kNoNeighbour || boxes.at[next] < 0 || region_[static_cast<std::size_t>(next)] == stamp_)
                continue;
            region_[static_cast<std::size_t>(next)] = stamp_;
            rim.push_back(next);
        }
    // Sorting keeps the learned pattern in increasing order, as Pattern requires.
    std::sort(rim.begin(), rim.end());
    if (rim.empty()) return false;
    // The same area comes back in many positions that differ elsewhere: what
    // failed once fails again.
    grid_.Place(level_, rim);
    // Each value is multiplied by 3 and tagged 0, 1 or 2 for the figure's side, an area cell or a
    // rim cell. For example, cell 5 hashes Mix(16) in the area but Mix(17) in the rim.
    std::uint64_t key = Mix(static_cast<std::uint64_t>(walker_.Walk(grid_, figure)) * 3);
    for (const int cell : area) key ^= Mix(static_cast<std::uint64_t>(cell) * 3 + 1);
    for (const int cell : rim) key ^= Mix(static_cast<std::uint64_t>(cell) * 3 + 2);
    if (failed_.count(key) != 0) return false;
    if (!Search(rim, figure)) {
        // The memory is emptied all at once rather than trimmed.
        if (failed_.size() >= kFailedLimit) failed_.clear();
        failed_.insert(key);
        return false;
    }
    // Fewer boxes make a pattern that holds in more positions: drop each box
    // whose absence the proof does not need.
    for (std::size_t i = 0; i < rim.size() && rim.size() > 1;) {
        std::vector<int> fewer = rim;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        if (Search(fewer, figure)) {
            rim = std::move(fewer);
        } else {
            ++i;
        }
    }
    grid_.Place(level_, rim);
    walker_.Walk(grid_, figure);
    learned.boxes = rim;
    learned.zone.assign(level_.openCells.size(), false);
    // The zone is every cell the figure reaches with only the reduced rim placed.
    for (const int cell : level_.openCells)
        if (walker_.Reached(cell)) learned.zone[static_cast<std::size_t>(level_.compact[cell])] = true;
    return true;
}

bool CorralProver::Search(const std::vector<int>& rim, int figure) {
    grid_.Place(level_, rim);
    const auto n = static_cast<int>(rim.size());
    // With every box already on a destination, nothing can be proven lost.
    if (grid_.onGoal == n) return false;

    seen_.Reset(rim.size() + 1);
    expanded_.Reset(rim.size() + 1);
    seen_.Insert(Key(figure));
    std::vector<int> cells;
    // seen_ doubles as a first-in, first-out queue: new positions are appended behind `at`.
    for (std::size_t at = 0; at < seen_.Size(); ++at) {
        const std::uint16_t* key = seen_.Key(at);
        cells.assign(key, key + n);
        const int from = key[n];
        grid_.Place(level_, cells);
        // The figure's area is found once a position is taken, not each time
        // it is reached: most positions reached are never taken.
        if (!expanded_.Insert(Key(walker_.Walk(grid_, from)))) continue;
        // Hitting the limit returns false, which counts as not proven.
        if (expanded_.Size() > nodeLimit_) return false;
        pushes_.clear();
        for (int b = 0; b < n; ++b) {
            const int box = grid_.cells[static_cast<std::size_t>(b)];
            for (int d = 0; d < 4; ++d) {
                const int behind = level_.Next(box, (d + 2) % 4), to = level_.Next(box, d);
                if (behind == kNoNeighbour || !walker_.Reached(behind)) continue;
                if (to == kNoNeighbour || grid_.at[to] >= 0 || level_.Dead(to)) continue;
                // A box out of the area, or every box on a destination: the
                // other boxes may well let the position be won.
                if (region_[static_cast<std::size_t>(to)] != stamp_) return false;
                // This push would put the last box onto a destination, so the level could be won.
                if (n - grid_.onGoal == 1 && level_.goal[to] && !level_.goal[box]) return false;
                pushes_.emplace_back(box, to);
            }
        }
        for (const auto& [box, to] : pushes_) {
            grid_.Move(level_, box, to);
            // A push the game would lose with every box in place is no push
            // of any solution either.
            if (!FreezeDeadlock(level_, grid_, to)) seen_.Insert(Key(box));
            grid_.Move(level_, to, box);
        }
    }
    return true;
}

}  // namespace quendle
