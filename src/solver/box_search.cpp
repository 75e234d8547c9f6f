#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "solver/box_level.h"
#include "solver/box_search_run.h"
#include "solver/box_table.h"
#include "solver/corral.h"
#include "solver/corral_deadlock.h"
#include "solver/feature_queue.h"
#include "solver/floor_regions.h"
#include "solver/frozen_destinations.h"
#include "solver/goal_area.h"
#include "solver/goal_room.h"
#include "solver/matching.h"
#include "solver/packing_order.h"
#include "solver/portfolio_search.h"
#include "solver/searches.h"
#include "solver/tunnels.h"
#include "solver/work_pool.h"

namespace quendle {
namespace {

// A position's key: one bit for each cell a box may stand on, then the
// figure's cell. Cells no box can stand on in either side's search (dead
// squares, most often) take no bit, which keeps keys short.
class PositionCoder {
public:
    PositionCoder(const BoxLevel& level, const std::vector<bool>& boxCell) : bit_(kCellCount, -1) {
        for (const int cell : level.openCells) {
            if (!boxCell[static_cast<std::size_t>(cell)]) continue;
            bit_[static_cast<std::size_t>(cell)] = static_cast<int>(cells_.size());
            cells_.push_back(cell);
        }
        boxBytes_ = (cells_.size() + 7) / 8;
    }
    std::size_t KeyBytes() const { return boxBytes_ + 2; }

    // False for a box on a cell without a bit, which no search stores.
    bool Encode(const BoxGrid& boxes, int figure, std::uint8_t* key) const {
        std::memset(key, 0, KeyBytes());
        for (const int cell : boxes.cells) {
            const int bit = bit_[static_cast<std::size_t>(cell)];
            if (bit < 0) return false;
            key[bit >> 3] = static_cast<std::uint8_t>(key[bit >> 3] | (1 << (bit & 7)));
        }
        key[boxBytes_] = static_cast<std::uint8_t>(figure & 0xFF);
        key[boxBytes_ + 1] = static_cast<std::uint8_t>(figure >> 8);
        return true;
    }
    // The box cells in increasing order, and the figure's cell.
    int Decode(const std::uint8_t* key, std::vector<int>& cells) const {
        cells.clear();
        for (std::size_t byte = 0; byte < boxBytes_; ++byte)
            for (unsigned bits = key[byte]; bits != 0; bits &= bits - 1)
                cells.push_back(cells_[byte * 8 + static_cast<std::size_t>(std::countr_zero(bits))]);
        return key[boxBytes_] | (key[boxBytes_ + 1] << 8);
    }

private:
    std::vector<int> bit_, cells_;
    std::size_t boxBytes_ = 0;
};

constexpr std::uint32_t kCellBits = 12;  // a step: figure cell * 4 + direction
constexpr std::uint32_t kStepMask = (1u << kCellBits) - 1;
// Above the step: how many more pushes follow in the same direction (a
// tunnel), or with kMacro set, where a longer list of pushes is kept.
constexpr std::uint32_t kMacro = 1u << 31;

// The pushes of one stored step, in order, added to `steps`.
void AppendPushes(std::uint32_t step, const std::vector<std::uint32_t>& macros, std::vector<std::uint32_t>& steps) {
    if ((step & kMacro) != 0) {
        const std::size_t at = step & ~kMacro;
        steps.insert(steps.end(), macros.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                     macros.begin() + static_cast<std::ptrdiff_t>(at + 1 + macros[at]));
        return;
    }
    const int d = static_cast<int>(step & 3);
    int figure = static_cast<int>((step & kStepMask) / 4);
    for (std::uint32_t more = step >> kCellBits;; --more) {
        steps.push_back(static_cast<std::uint32_t>(figure * 4 + d));
        if (more == 0) break;
        figure = CellIndex(RowOf(figure) + kDirRow[static_cast<std::size_t>(d)],
                           ColOf(figure) + kDirCol[static_cast<std::size_t>(d)]);
    }
}

// pushesFrom[s][cell]: pushes a lone box needs from cell s to cell, which is
// also how many pulls bring a box from cell back to s.
std::vector<std::vector<std::uint16_t>> PushesFrom(const BoxLevel& level, const std::vector<int>& sources) {
    std::vector<std::vector<std::uint16_t>> all;
    for (const int source : sources) {
        std::vector<std::uint16_t> dist(kCellCount, kFar);
        std::vector<int> queue{source};
        dist[static_cast<std::size_t>(source)] = 0;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int y = queue[i];
            for (int d = 0; d < 4; ++d) {
                const int behind = level.Next(y, (d + 2) % 4), to = level.Next(y, d);
                if (behind == kNoNeighbour || to == kNoNeighbour || dist[static_cast<std::size_t>(to)] != kFar)
                    continue;
                dist[static_cast<std::size_t>(to)] = static_cast<std::uint16_t>(dist[static_cast<std::size_t>(y)] + 1);
                queue.push_back(to);
            }
        }
        all.push_back(std::move(dist));
    }
    return all;
}

// The cells a stored position may have a box on: a box stands only where it
// can still be pushed to some destination (forward) or pulled back to some
// starting cell (backward), and no other position is stored, as its bound
// finds no pairing.
std::vector<bool> BoxCells(const BoxLevel& level) {
    std::vector<int> starts;
    const Board& start = level.level.start;
    for (int b = 1; b <= level.boxCount; ++b) starts.push_back(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col));
    const auto back = PushesFrom(level, starts);
    std::vector<bool> boxCell(kCellCount, false);
    for (const auto* sides : {&level.level.pushesTo, &back})
        for (const auto& dist : *sides)
            for (std::size_t cell = 0; cell < dist.size(); ++cell)
                if (dist[cell] != kFar) boxCell[cell] = true;
    return boxCell;
}

// Positions a side expands at a time, whatever the number of threads: the
// threads find their successors side by side, then one thread stores them in
// a fixed order, so that the search's course depends on this number alone.
constexpr std::size_t kBatch = 16;

// The quick search pulls this many batches backward for each batch it pushes
// forward: pulling from the destinations packs goal rooms that pushing
// forward reaches late. Measured on Sasquatch I, 3 solves more than 1 or 2.
constexpr std::uint64_t kPullsPerPush = 3;

// What one thread needs to find the successors of a position; on cache lines
// of its own, as the threads write to theirs all the time.
struct alignas(64) Expander {
    Expander(const BoxLevel& level, std::size_t boxCount)
        : walker(level), nextWalker(level), corrals(level), prover(level), frozen(level) {
        cost.resize(boxCount * boxCount);
    }
    Walker walker, nextWalker;
    CorralFinder corrals;
    CorralProver prover;
    FrozenDestinations frozen;
    BoxGrid boxes;
    Matcher matcher;
    std::vector<int> cost, cells;
    std::vector<std::uint8_t> allowed;
    GoalArea::Scratch areaScratch;
    std::vector<std::uint32_t> areaPath;
    FloorRegions regions;               // of the position expanded, for its successors' features
    std::vector<std::uint8_t> counted;  // scratch of PackingOrder::InPlan
};

// Successor::there before anyone has looked in the other side's table.
constexpr std::uint32_t kNotLooked = BoxTable::kNone - 1;

// A successor found by a thread, to be stored later.
struct Successor {
    std::uint32_t step, pushes;
    int bound;
    bool solved;
    std::uint32_t features;            // the cell of its features, when the order uses them
    std::uint32_t there = kNotLooked;  // where the other side holds it, or BoxTable::kNone
};

// One position of a batch and what its expansion found: successors in order,
// their keys one after another, and the pushes of their macros. On cache
// lines of its own, like an Expander.
struct alignas(64) BatchItem {
    std::uint32_t index = 0, pushes = 0;
    std::vector<Successor> next;
    std::vector<std::uint8_t> keys;
    std::vector<std::uint32_t> macros;
    std::vector<DeadPatterns::Pattern> learned;  // proven lost while expanding it
    std::uint32_t areasTried = 0;                // closed-off areas the prover looked at
};

// The prover of closed-off areas stops for a level where it has looked at this
// many areas and proved fewer than one in kProverShare of them lost: there it
// costs time that no pruning makes up for.
constexpr std::uint64_t kProverTrial = 2000, kProverShare = 50;

// One side of the search. Forward it pushes boxes from the start towards the
// destinations; backward it pulls them from the destinations towards their
// starting cells, which undoes pushes: a way found backward is a way forward
// read from its end. Both sides store positions alike, so a position one side
// meets in the other's table joins the two halves into a solution.
class Frontier {
public:
    // Forward, `room` and `tunnels` push boxes on as one move where they can.
    Frontier(const BoxLevel& level, const PositionCoder& coder, bool backward, std::size_t capacity, int weight,
             bool corrals, std::size_t workers, const GoalRoom* room = nullptr, bool tunnels = false,
             const GoalArea* area = nullptr, SearchOrder order = SearchOrder::kPriority,
             const PackingOrder* packing = nullptr, PackedFeature packed = PackedFeature::kAny)
        : level_(level),
          coder_(coder),
          backward_(backward),
          weight_(weight),
          table_(coder.KeyBytes(), capacity),
          queue_(order),
          corrals_(corrals),
          room_(room),
          area_(area),
          tunnels_(tunnels),
          packing_(packing),
          packed_(packed),
          patterns_(level),
          lookOther_(workers > 1),
          items_(kBatch) {
        const auto n = static_cast<std::size_t>(level.boxCount);
        expanders_.reserve(workers);
        for (std::size_t w = 0; w < workers; ++w) expanders_.emplace_back(level, n);
        if (backward) {
            const Board& start = level.level.start;
            for (int b = 1; b <= level.boxCount; ++b)
                startCells_.push_back(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col));
            distance_ = PushesFrom(level, startCells_);
            startCell_.assign(kCellCount, false);
            for (const int cell : startCells_) startCell_[static_cast<std::size_t>(cell)] = true;
        } else {
            distance_ = level.level.pushesTo;
        }
        dead_.assign(kCellCount, true);
        for (const auto& dist : distance_)
            for (std::size_t cell = 0; cell < dist.size(); ++cell)
                if (dist[cell] != kFar) dead_[cell] = false;
    }

    // A first position: the start forward; backward every area the figure may
    // be left in with all boxes on destinations.
    void AddRoots(int figureCell) {
        if (!backward_) {
            const Board& start = level_.level.start;
            std::vector<int> cells;
            for (int b = 1; b <= level_.boxCount; ++b)
                cells.push_back(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col));
            AddRoot(cells, figureCell);
            return;
        }
        std::vector<bool> seen(kCellCount, false);
        Expander& ex = expanders_.front();
        ex.boxes.Place(level_, level_.level.destinations);
        for (const int cell : level_.openCells) {
            if (seen[static_cast<std::size_t>(cell)] || ex.boxes.at[cell] >= 0) continue;
            ex.walker.Walk(ex.boxes, cell);
            for (const int other : level_.openCells)
                if (ex.walker.Reached(other)) seen[static_cast<std::size_t>(other)] = true;
            AddRoot(level_.level.destinations, cell);
        }
    }

    bool Empty() const { return queue_.Empty(); }
    bool Full() const { return full_; }
    const BoxTable& Table() const { return table_; }

    // Forward pushes from the start to a position of this side, in order;
    // `last` on from there when given.
    std::vector<std::uint32_t> StepsTo(std::uint32_t index, std::optional<std::uint32_t> last = {}) const {
        std::vector<std::uint32_t> stored, steps;
        for (std::uint32_t at = index; table_.Parent(at) != BoxTable::kNone; at = table_.Parent(at))
            stored.push_back(table_.Step(at));
        for (auto step = stored.rbegin(); step != stored.rend(); ++step) AppendPushes(*step, macros_, steps);
        if (last) AppendPushes(*last, macros_, steps);
        return steps;
    }

    // Backward: adds the forward pushes from a position of this side (`first`
    // before it when given) to the destinations.
    void AppendStepsFrom(std::uint32_t index, std::vector<std::uint32_t>& steps,
                         std::optional<std::uint32_t> first = {}) const {
        if (first) steps.push_back(*first & kStepMask);
        for (std::uint32_t at = index; table_.Parent(at) != BoxTable::kNone; at = table_.Parent(at))
            steps.push_back(table_.Step(at) & kStepMask);
    }

    // The most positions this side may hold from now on.
    void Limit(std::size_t capacity) { table_.SetCapacity(capacity); }

    struct Result {
        enum Kind { kNothing, kGoal, kMeeting } kind = kNothing;
        std::uint32_t here = BoxTable::kNone, there = BoxTable::kNone;
        // A position met while this side's table was full: `step` on from `here`.
        std::optional<std::uint32_t> step;
    };

    // Takes the most promising positions and adds their successors. With no
    // other side, a forward search ends at a solved position.
    Result Expand(const Frontier* other, WorkPool& pool) {
        std::size_t count = 0;
        queue_.StartBatch();
        while (count < kBatch && !queue_.Empty()) {
            const auto [index, pushes] = queue_.Pop();
            if (closed_.size() <= index) closed_.resize(table_.Size(), 0);
            if (closed_[index] != 0 || table_.Cost(index) != pushes) continue;
            closed_[index] = 1;
            if (other == nullptr && Solved(index)) return {Result::kGoal, index, BoxTable::kNone, {}};
            items_[count].index = index;
            items_[count].pushes = pushes;
            ++count;
        }
        pool.Run(count, [this, other](std::size_t item, std::size_t worker) {
            Generate(items_[item], expanders_[worker], other);
        });
        // Learned in a fixed order, so the search is the same for any number of threads.
        for (std::size_t item = 0; item < count; ++item) {
            areasTried_ += items_[item].areasTried;
            areasLost_ += items_[item].learned.size();
            for (auto& pattern : items_[item].learned) patterns_.Add(std::move(pattern));
        }
        if (proving_ && areasTried_ >= kProverTrial && areasLost_ * kProverShare < areasTried_) proving_ = false;
        const std::size_t keyBytes = coder_.KeyBytes();
        for (std::size_t item = 0; item < count; ++item) {
            const BatchItem& batch = items_[item];
            for (std::size_t k = 0; k < batch.next.size(); ++k) {
                const Result result =
                    Store(batch.next[k], batch.keys.data() + k * keyBytes, batch.index, batch.macros, other);
                if (result.kind != Result::kNothing) return result;
            }
        }
        return {};
    }

private:
    bool Solved(std::uint32_t index) {
        coder_.Decode(table_.Key(index), cells_);
        return std::all_of(cells_.begin(), cells_.end(),
                           [&](int cell) { return level_.goal[static_cast<std::size_t>(cell)]; });
    }

    void FillRow(std::vector<int>& cost, std::size_t row, int cell) const {
        const auto n = static_cast<std::size_t>(level_.boxCount);
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint16_t d = distance_[j][static_cast<std::size_t>(cell)];
            cost[row * n + j] = d == kFar ? kNoMatch : d;
        }
    }

    // Finds the successors of one position; reads the tables, changes nothing
    // but the item and the expander, so threads may run it side by side.
    void Generate(BatchItem& item, Expander& ex, const Frontier* other) const {
        item.next.clear();
        item.keys.clear();
        item.macros.clear();
        item.learned.clear();
        item.areasTried = 0;
        const auto n = static_cast<std::size_t>(level_.boxCount);
        const std::size_t keyBytes = coder_.KeyBytes();
        const int figure = coder_.Decode(table_.Key(item.index), ex.cells);
        BoxGrid& boxes = ex.boxes;
        boxes.Place(level_, ex.cells);
        ex.walker.Walk(boxes, figure);
        if (!backward_ && corrals_) {
            if (ex.corrals.Restrict(boxes, ex.walker, ex.allowed) && proving_) {
                item.areasTried = 1;
                if (ex.prover.Lost(boxes, ex.corrals.Area(), figure, item.learned.emplace_back())) return;
                item.learned.clear();
            }
        } else {
            ex.allowed.assign(n, 0x0F);
        }
        // Where a push cuts no area apart, its successor's figure area and
        // areas follow from these labels, with no walk. Labelling the areas
        // away from the figure costs more than the walks it saves where
        // nothing else needs them.
        const bool labelled = queue_.UsesFeatures();
        if (labelled) ex.regions.Label(level_, boxes, ex.walker, figure);
        for (std::size_t i = 0; i < n; ++i) FillRow(ex.cost, i, boxes.cells[i]);
        ex.matcher.Minimum(ex.cost.data(), n);  // the base each move's bound repairs

        for (std::size_t i = 0; i < n; ++i) {
            const int from = boxes.cells[i];
            for (int d = 0; d < 4; ++d) {
                if (((ex.allowed[i] >> d) & 1) == 0) continue;
                int to = 0, figureAfter = 0;
                std::uint32_t step = 0;
                if (backward_) {
                    // The figure on the side d pulls: the box follows it one cell.
                    to = level_.Next(from, d);
                    if (to == kNoNeighbour || !ex.walker.Reached(to)) continue;
                    figureAfter = level_.Next(to, d);
                    if (figureAfter == kNoNeighbour || boxes.at[figureAfter] >= 0 ||
                        dead_[static_cast<std::size_t>(to)])
                        continue;
                    step = static_cast<std::uint32_t>(figureAfter * 4 + (d + 2) % 4);
                } else {
                    const int behind = level_.Next(from, (d + 2) % 4);
                    if (behind == kNoNeighbour || !ex.walker.Reached(behind)) continue;
                    to = level_.Next(from, d);
                    if (to == kNoNeighbour || boxes.at[to] >= 0 || dead_[static_cast<std::size_t>(to)]) continue;
                    figureAfter = from;
                    step = static_cast<std::uint32_t>(behind * 4 + d);
                }
                int last = to;  // where the box ends, after a macro further on
                std::uint32_t made = 1;
                const std::vector<std::uint32_t>* room =
                    !backward_ && room_ != nullptr && to == room_->Entrance() ? room_->Pushes(boxes, from) : nullptr;
                // A goal area with several entrances is filled in its order
                // alone: a box arriving goes on to the next destination, and
                // a push that would spoil the order is not made.
                if (!backward_ && area_ != nullptr && area_->Pushes(boxes, from, to, ex.areaPath, ex.areaScratch))
                    room = &ex.areaPath;
                else if (!backward_ && area_ != nullptr && area_->Breaks(boxes, from, to))
                    continue;
                if (room != nullptr) {
                    const std::uint32_t lastPush = room->back();
                    figureAfter = level_.Next(static_cast<int>(lastPush / 4), static_cast<int>(lastPush % 4));
                    last = level_.Next(figureAfter, static_cast<int>(lastPush % 4));
                    made += static_cast<std::uint32_t>(room->size());
                } else if (!backward_ && tunnels_) {
                    last = TunnelEnd(level_, boxes, to, d);
                    for (int cell = to; cell != last; cell = level_.Next(cell, d)) ++made;
                    figureAfter = level_.Next(last, (d + 2) % 4);
                    step |= (made - 1) << kCellBits;
                }
                boxes.Move(level_, from, last);
                if (backward_ ||
                    (!FreezeDeadlock(level_, boxes, last) && !ShutCellDeadlock(level_, boxes, last, figureAfter) &&
                     !ex.frozen.Lost(boxes, last))) {
                    // The figure's place and the areas follow from the labels;
                    // without them a walk finds the figure's place.
                    FloorRegions::AfterMove after;
                    if (labelled) {
                        after = ex.regions.After(level_, boxes, from, last, figureAfter);
                    } else {
                        after.figureCell = ex.nextWalker.Walk(boxes, figureAfter);
                    }
                    const int normal = after.figureCell;
                    item.keys.resize(item.keys.size() + keyBytes);
                    std::uint8_t* key = item.keys.data() + item.keys.size() - keyBytes;
                    // A position held already is turned down before its bound
                    // is worked out: most successors are.
                    bool keep = !(corrals_ && !backward_ && patterns_.Holds(boxes, last, normal)) &&
                                coder_.Encode(boxes, normal, key) && !Known(key, item.pushes + made);
                    int bound = kNoMatch;
                    if (keep) {
                        FillRow(ex.cost, i, last);
                        bound = ex.matcher.MinimumAfter(ex.cost.data(), n, i);
                        FillRow(ex.cost, i, from);
                        keep = bound < kNoMatch;
                    }
                    if (keep) {
                        if (room != nullptr) {
                            // Kept with the item until stored: its length, then its pushes.
                            const auto at = static_cast<std::uint32_t>(item.macros.size());
                            item.macros.push_back(made);
                            item.macros.push_back(step);
                            item.macros.insert(item.macros.end(), room->begin(), room->end());
                            step = kMacro | at;
                        }
                        item.next.push_back({step, item.pushes + made, bound, boxes.onGoal == level_.boxCount,
                                             Features(boxes, ex, after.regions),
                                             lookOther_ && other != nullptr ? other->table_.Find(key) : kNotLooked});
                    } else {
                        item.keys.resize(item.keys.size() - keyBytes);
                    }
                }
                boxes.Move(level_, last, from);
            }
        }
    }

    // Whether Store would turn the position down: it is held already with no
    // more pushes. Costs held only ever fall and nothing is removed, so what
    // holds while the threads expand a batch still holds when it is stored;
    // finding it out here, on all threads, leaves less for the storing thread,
    // which works alone. With one thread it is a second look-up, far
    // cheaper than the bound it saves.
    bool Known(const std::uint8_t* key, std::uint32_t pushes) const {
        const std::uint32_t index = table_.Find(key);
        return index != BoxTable::kNone && table_.Cost(index) <= pushes;
    }

    // Boxes in place (on destinations forward, on starting cells backward,
    // or along the packing order of those) and the areas of free floor.
    std::uint32_t Features(const BoxGrid& boxes, Expander& ex, int regions) const {
        if (!queue_.UsesFeatures()) return 0;
        PositionFeatures features;
        if (packing_ != nullptr && packed_ == PackedFeature::kPrefix)
            features.packed = packing_->Prefix(boxes);
        else if (packing_ != nullptr && packed_ == PackedFeature::kInPlan)
            features.packed = packing_->InPlan(boxes, ex.counted);
        else if (backward_)
            features.packed = static_cast<int>(std::count_if(boxes.cells.begin(), boxes.cells.end(), [&](int cell) {
                return startCell_[static_cast<std::size_t>(cell)];
            }));
        else
            features.packed = boxes.onGoal;
        features.regions = regions;
        return features.Cell();
    }

    void AddRoot(const std::vector<int>& cells, int figureCell) {
        const auto n = static_cast<std::size_t>(level_.boxCount);
        Expander& ex = expanders_.front();
        ex.boxes.Place(level_, cells);
        for (std::size_t i = 0; i < n; ++i) FillRow(ex.cost, i, ex.boxes.cells[i]);
        const int bound = ex.matcher.Minimum(ex.cost.data(), n);
        if (bound >= kNoMatch) return;
        const int figure = ex.nextWalker.Walk(ex.boxes, figureCell);
        std::vector<std::uint8_t> key(coder_.KeyBytes());
        if (coder_.Encode(ex.boxes, figure, key.data()))
            Store(
                {0, 0, bound, false, Features(ex.boxes, ex, ex.regions.Label(level_, ex.boxes, ex.nextWalker, figure))},
                key.data(), BoxTable::kNone, {}, nullptr);
    }

    // Stores a successor of `parent`; `macros` holds the pushes of its macro.
    Result Store(const Successor& next, const std::uint8_t* key, std::uint32_t parent,
                 const std::vector<std::uint32_t>& macros, const Frontier* other) {
        std::uint32_t step = next.step;
        if ((step & kMacro) != 0) {
            const std::size_t at = step & ~kMacro;
            step = kMacro | static_cast<std::uint32_t>(macros_.size());
            macros_.insert(macros_.end(), macros.begin() + static_cast<std::ptrdiff_t>(at),
                           macros.begin() + static_cast<std::ptrdiff_t>(at + 1 + macros[at]));
        }
        // Looked up by the threads when they shared the work, else only here.
        auto there = [&] { return next.there != kNotLooked ? next.there : other->table_.Find(key); };
        const auto found = table_.Insert(key, parent, step, next.pushes);
        if (found.index == BoxTable::kNone) {
            full_ = true;
            // Kept nowhere, it may still join the other side's way: one step on from `parent`.
            if (other != nullptr) {
                const std::uint32_t meets = there();
                if (meets != BoxTable::kNone) return {Result::kMeeting, parent, meets, step};
            }
            return {};
        }
        if (!found.inserted) {
            if (next.pushes >= table_.Cost(found.index)) return {};
            const bool open = found.index >= closed_.size() || closed_[found.index] == 0;
            // The fewest pushes need a position found again by a shorter way
            // to be expanded again, even if a batch took it already.
            if (!open && weight_ > 1) return {};
            if (!open) closed_[found.index] = 0;
            table_.Reach(found.index, parent, step, next.pushes);
        }
        if (other != nullptr) {
            const std::uint32_t meets = there();
            if (meets != BoxTable::kNone) return {Result::kMeeting, found.index, meets, {}};
        } else if (!backward_ && weight_ > 1 && next.solved) {
            return {Result::kGoal, found.index, BoxTable::kNone, {}};
        }
        queue_.Push(next.features,
                    next.pushes + static_cast<std::size_t>(weight_) * static_cast<std::size_t>(next.bound), found.index,
                    next.pushes);
        return {};
    }

    const BoxLevel& level_;
    const PositionCoder& coder_;
    const bool backward_;
    const int weight_;
    BoxTable table_;
    ExpansionQueue queue_;
    std::vector<std::uint8_t> closed_;
    const bool corrals_;
    const GoalRoom* room_;
    const GoalArea* area_;
    const bool tunnels_;
    const PackingOrder* packing_;  // when boxes in place follow it
    const PackedFeature packed_;
    std::vector<std::uint32_t> macros_;  // at each macro: its length, then its pushes
    DeadPatterns patterns_;              // learned forward, in a fixed order
    bool proving_ = true;                // whether closed-off areas are still worth proving lost
    std::uint64_t areasTried_ = 0, areasLost_ = 0;
    std::vector<Expander> expanders_;  // one for each thread
    const bool lookOther_;             // whether the threads look up the other side's table
    std::vector<BatchItem> items_;
    std::vector<int> cells_, startCells_;
    std::vector<std::vector<std::uint16_t>> distance_;
    std::vector<bool> dead_;       // a box there can reach no cell it must reach
    std::vector<bool> startCell_;  // backward: a box stood there at the start
    bool full_ = false;
};

}  // namespace

// Everything one search holds, in the order it is built: the sides keep
// references to what comes before them.
struct BoxSearchRun::State {
    State(const SearchContext& searched, const BoxSearchSettings& settings, std::size_t maxPositions, int threads)
        : context(searched),
          level(context.level),
          coder(level, BoxCells(level)),
          limit(maxPositions),
          // The fewest pushes need one side alone, taken strictly in order
          // of bound; a quick answer comes from both sides meeting.
          bothSides(settings.weight > 1),
          // Macros may skip the only way to a solution, so they serve the
          // quick search, whose other side still searches every position backward.
          useMacros(settings.macros && bothSides),
          room(useMacros ? GoalRoom::Find(level) : std::nullopt),
          area(useMacros && settings.areaMacros && !room ? GoalArea::Find(level) : std::nullopt),
          pool(threads),
          // The fewest pushes need the order of pushes plus bound.
          order(bothSides ? settings.orders : SearchOrders{}),
          packing(PackingFor(order.forward, order.packed, false)),
          unpacking(PackingFor(order.backward, order.packedBackward, true)),
          forward(level, coder, false, maxPositions, settings.weight, settings.corrals, pool.Workers(),
                  room ? &*room : nullptr, useMacros, area ? &*area : nullptr, order.forward,
                  packing ? &*packing : nullptr, order.packed),
          backward(level, coder, true, maxPositions, settings.weight, settings.corrals, pool.Workers(), nullptr, false,
                   nullptr, order.backward, unpacking ? &*unpacking : nullptr, order.packedBackward) {
        const Board& start = context.level.start;
        BoxGrid boxes;
        std::vector<int> cells;
        for (int b = 1; b <= level.boxCount; ++b) cells.push_back(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col));
        boxes.Place(level, cells);
        if (boxes.onGoal == level.boxCount) {
            outcome.status = SolveStatus::kSolved;
            outcome.pushOptimal = true;
            ended = true;
            return;
        }
        forward.AddRoots(CellIndex(start.Cursors[1].Row, start.Cursors[1].Col));
        if (bothSides) {
            backward.Limit(maxPositions - std::min(maxPositions, forward.Table().Size()));
            backward.AddRoots(0);
        }
        rootPositions = Positions();
    }

    // Worked out once, for a side whose order uses it.
    std::optional<PackingOrder> PackingFor(SearchOrder side, PackedFeature packed, bool backwardSide) const {
        if (side == SearchOrder::kPriority || packed == PackedFeature::kAny) return std::nullopt;
        return backwardSide ? PackingOrder::ForStartingCells(level) : PackingOrder::ForDestinations(level);
    }

    std::size_t Positions() const { return forward.Table().Size() + (bothSides ? backward.Table().Size() : 0); }

    BoxSearchRun::Progress Round();

    const SearchContext& context;
    const BoxLevel level;
    const PositionCoder coder;
    const std::size_t limit;
    const bool bothSides, useMacros;
    const std::optional<GoalRoom> room;
    const std::optional<GoalArea> area;
    WorkPool pool;
    const SearchOrders order;
    const std::optional<PackingOrder> packing, unpacking;
    Frontier forward, backward;
    std::uint64_t rounds = 0;
    std::size_t rootPositions = 0;
    std::vector<std::size_t> positionsAfter;  // after each round
    SearchOutcome outcome;
    bool ended = false;
};

BoxSearchRun::Progress BoxSearchRun::State::Round() {
    if (ended) return Progress::kEnded;
    ++rounds;
    auto end = [&](SolveStatus status) {
        outcome.status = status;
        ended = true;
        positionsAfter.push_back(Positions());
        return Progress::kEnded;
    };
    // A side that has run out of positions without a full table has seen
    // every position reachable from its roots: no solution exists.
    if ((forward.Empty() && !forward.Full() && !useMacros) || (bothSides && backward.Empty() && !backward.Full()))
        return end(SolveStatus::kUnsolvable);
    if (forward.Empty() && (!bothSides || backward.Empty())) return end(SolveStatus::kOutOfMemory);
    std::vector<std::uint32_t> steps;
    bool solved = false;
    const std::uint64_t round = rounds - 1;
    const bool pushTurn = !bothSides || backward.Empty() || round % kPullsPerPush == 0;
    // Both sides draw on one budget of positions: the side that finds more
    // new ones may take what the other leaves.
    if (bothSides) forward.Limit(limit - std::min(limit, backward.Table().Size()));
    if (!forward.Empty() && pushTurn) {
        const auto result = forward.Expand(bothSides ? &backward : nullptr, pool);
        if (result.kind == Frontier::Result::kGoal) {
            steps = forward.StepsTo(result.here);
            solved = true;
        } else if (result.kind == Frontier::Result::kMeeting) {
            steps = forward.StepsTo(result.here, result.step);
            backward.AppendStepsFrom(result.there, steps);
            solved = true;
        }
    }
    if (!solved && bothSides && !backward.Empty()) {
        backward.Limit(limit - std::min(limit, forward.Table().Size()));
        const auto result = backward.Expand(&forward, pool);
        if (result.kind == Frontier::Result::kMeeting) {
            steps = forward.StepsTo(result.there);
            backward.AppendStepsFrom(result.here, steps, result.step);
            solved = true;
        }
    }
    if (solved) {
        outcome.letters = PushLetters(context, steps);
        outcome.pushOptimal = !bothSides;
        return end(SolveStatus::kSolved);
    }
    positionsAfter.push_back(Positions());
    return Progress::kGoing;
}

BoxSearchRun::BoxSearchRun(const SearchContext& context, const BoxSearchSettings& settings, std::size_t maxPositions,
                           int threads)
    : state_(std::make_unique<State>(context, settings, maxPositions, threads)) {}

BoxSearchRun::~BoxSearchRun() = default;

BoxSearchRun::Progress BoxSearchRun::Round() {
    return state_->Round();
}

std::uint64_t BoxSearchRun::Rounds() const {
    return state_->rounds;
}

std::size_t BoxSearchRun::PositionsAfter(std::uint64_t rounds) const {
    const auto& after = state_->positionsAfter;
    if (rounds == 0 || after.empty()) return state_->rootPositions;
    return after[std::min<std::size_t>(rounds, after.size()) - 1];
}

SearchOutcome BoxSearchRun::Outcome() const {
    SearchOutcome outcome = state_->outcome;
    outcome.positions = state_->Positions();
    return outcome;
}

// One search alone is the simplest side by side: the same rounds, stopped
// the same way.
SearchOutcome BoxSearch(const SearchContext& context, const SearchLimits& limits, int weight, bool corrals, bool macros,
                        int threads, bool areaMacros, SearchOrders orders) {
    return PortfolioSearch(context, limits, {{weight, corrals, macros, areaMacros, orders}}, threads);
}

}  // namespace quendle
