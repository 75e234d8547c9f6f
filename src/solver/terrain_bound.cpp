/*
 * Computes a lower bound on the pushes still needed by pairing boxes with destinations at least
 * cost. For works out each terrain arrangement's distance tables once and caches them by the key's
 * terrain part. It returns one outcome for staying dry and one for each sink spot when exactly one
 * block can move; otherwise it returns a single outcome that treats sinkable water as open. Bound
 * picks the cheapest outcome.
 */
#include "solver/terrain_bound.h"

#include <algorithm>

#include "solver/dead_position_check.h"
#include "solver/matching.h"

namespace quendle {
namespace {

// A table is a kilobyte; levels with many blocks meet arrangements without
// end, so the cache starts afresh when it holds this many.
constexpr std::size_t kMaxTables = 16384;

std::vector<bool> CellsOf(const std::bitset<kCellCount>& set) {
    std::vector<bool> cells(kCellCount);
    for (int cell = 0; cell < kCellCount; ++cell) cells[cell] = set[cell];
    return cells;
}

}  // namespace

const TerrainBound::Arrangement& TerrainBound::For(const Board& position, const std::uint8_t* key) {
    // Positions that differ only in boxes or figures share this part and therefore share the
    // tables.
    std::string part = context_.codec.TerrainPart(key);
    if (const auto found = cache_.find(part); found != cache_.end()) return found->second;
    // The whole cache is cleared at once rather than trimmed, so a reference from an earlier call
    // lasts only until the next call.
    if (tables_ >= kMaxTables) {
        cache_.clear();
        tables_ = 0;
    }

    const TerrainOutlook outlook = LookAtTerrain(position);
    const std::vector<bool> dry = CellsOf(outlook.dry);
    auto outcome = [&](const std::vector<bool>& open, int blockPushes, bool onlyWhenWaterNeeded) {
        Outcome o;
        for (const int destination : context_.level.destinations)
            o.pushesTo.push_back(PushDistances(open, destination));
        o.blockPushes = blockPushes;
        o.onlyWhenWaterNeeded = onlyWhenWaterNeeded;
        tables_ += o.pushesTo.size();
        return o;
    };

    Arrangement arrangement;
    Outcome stayDry = outcome(dry, 0, false);
    // A cell needs water when no destination can be reached from it over dry cells in any table.
    arrangement.needsWater.assign(kCellCount, true);
    for (const auto& table : stayDry.pushesTo)
        for (int cell = 0; cell < kCellCount; ++cell)
            if (table[cell] != kFar) arrangement.needsWater[cell] = false;
    if (outlook.movableBlocks == 1) {
        arrangement.outcomes.push_back(std::move(stayDry));
        for (const TerrainOutlook::SinkSpot& spot : outlook.sinkSpots) {
            std::vector<bool> open = dry;
            for (int row = spot.place.Row; row < spot.place.Row + spot.place.Height; ++row)
                for (int col = spot.place.Col; col < spot.place.Col + spot.place.Width; ++col)
                    open[CellIndex(row, col)] = true;
            arrangement.outcomes.push_back(outcome(open, spot.pushes, false));
        }
    } else {
        // The sink pushes apply only to positions where some box needs the water.
        arrangement.outcomes.push_back(outcome(CellsOf(outlook.open), outlook.sinkPushes, true));
    }
    return cache_.emplace(std::move(part), std::move(arrangement)).first->second;
}

int TerrainBound::Bound(const Board& position, const std::uint8_t* key) {
    // Without as many boxes as destinations, zero is the only bound that holds.
    if (!context_.level.boxesMatchDestinations) return 0;
    const Arrangement& arrangement = For(position, key);
    const auto n = static_cast<std::size_t>(context_.level.boxCount);
    // The matrix is square because boxes and destinations have the same count here.
    cost_.assign(n, std::vector<int>(n));
    bool needsWater = false;
    for (std::size_t i = 0; i < n; ++i) {
        const int cell = context_.codec.BoxCell(key, static_cast<int>(i));
        if (arrangement.needsWater[cell]) needsWater = true;
    }
    int best = kNoMatch;
    for (const Outcome& outcome : arrangement.outcomes) {
        const int extra = !outcome.onlyWhenWaterNeeded || needsWater ? outcome.blockPushes : 0;
        // An outcome whose block pushes alone reach the current best cannot lower it.
        if (extra >= TerrainOutlook::kNever || extra >= best) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const int cell = context_.codec.BoxCell(key, static_cast<int>(i));
            for (std::size_t j = 0; j < n; ++j) {
                const std::uint16_t d = outcome.pushesTo[j][cell];
                cost_[i][j] = d == kFar ? kNoMatch : d;
            }
        }
        const int matching = MinimumMatching(cost_);
        // For example, if the dry outcome matches for 7 and a sink spot costing 3 pushes matches
        // for 4, both give 7, so the bound is 7.
        if (matching < kNoMatch) best = std::min(best, matching + extra);
    }
    // This stays kNoMatch when no outcome pairs every box with a destination.
    return best;
}

}  // namespace quendle
