/*
 * Best-first search over single letters from the start position. Positions are stored encoded with
 * their parent, letter and cost, and the queue orders them by cost plus NearestBound. A solution
 * is rebuilt by following parents back from the first solved position expanded.
 */
#include <algorithm>

#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/bucket_queue.h"
#include "solver/matching.h"
#include "solver/position_store.h"
#include "solver/searches.h"

namespace quendle {

SearchOutcome LetterSearch(const SearchContext& context, const SearchLimits& limits) {
    const PositionCodec& codec = context.codec;
    const std::size_t keyBytes = codec.KeyBytes();
    const bool severalFigures = context.level.cursorCount > 1;
    static constexpr char kLetters[] = {'R', 'U', 'L', 'D', 'C'};
    // 'C' is tried only when the level has more than one figure.
    const int letterCount = severalFigures ? 5 : 4;

    PositionStore store(keyBytes, limits.maxPositions);
    BucketQueue queue;
    std::vector<std::uint8_t> closed;
    std::vector<std::uint8_t> key(keyBytes);
    Board work = context.level.start;
    Board scratch = context.level.start;
    SilentMoveEffects effects;
    LevelRandom random(1);
    SearchOutcome outcome;

    codec.Encode(context.level.start, key.data());
    store.Insert(key.data(), PositionStore::kNone, 0, 0);
    queue.Push(static_cast<std::size_t>(std::min(context.NearestBound(key.data()), kNoMatch)), 0, 0);

    for (std::uint64_t popped = 0; !queue.Empty(); ++popped) {
        // Limits are checked on every 256th pop, the first pop included.
        if ((popped & 255) == 0 && limits.Expired() != SolveStatus::kSolved) {
            outcome.status = limits.Expired();
            outcome.positions = store.Size();
            return outcome;
        }
        const auto [index, cost] = queue.Pop();
        // closed grows to the store's size only when a larger index comes up.
        if (closed.size() <= index) closed.resize(store.Size(), 0);
        // Stale entries are skipped: those already expanded, and those pushed with a cost that has
        // since been lowered.
        if (closed[index] != 0 || store.Cost(index) != cost) continue;
        closed[index] = 1;
        codec.Decode(store.Key(index), work);
        if (IsSolved(work)) {
            // Each stored step is the letter itself; the walk runs backward, hence the reverse.
            for (std::uint32_t at = index; store.Parent(at) != PositionStore::kNone; at = store.Parent(at))
                outcome.letters += static_cast<char>(store.Step(at));
            std::reverse(outcome.letters.begin(), outcome.letters.end());
            outcome.status = SolveStatus::kSolved;
            outcome.positions = store.Size();
            return outcome;
        }
        for (int l = 0; l < letterCount; ++l) {
            // scratch is reset from work before each letter, because the rules change it.
            CopyPlayState(work, scratch);
            MoveRules rules(scratch, effects, random);
            if (!ExecuteLetter(rules, kLetters[l])) continue;
            codec.Encode(scratch, key.data());
            // Dead positions, and below those with no bound, are dropped before they are stored.
            if (context.DeadPosition(scratch, key.data())) continue;
            const int bound = context.NearestBound(key.data());
            if (bound >= kNoMatch) continue;
            const std::uint32_t next = cost + 1;
            const auto found = store.Insert(key.data(), index, static_cast<std::uint32_t>(kLetters[l]), next);
            // kNone means the store could not take the position.
            if (found.index == PositionStore::kNone) {
                // A position left out could lie on the shortest way: stop here.
                outcome.status = SolveStatus::kOutOfMemory;
                outcome.positions = store.Size();
                return outcome;
            }
            if (!found.inserted) {
                // A known position is only rerouted when the new cost is lower and it has not been
                // expanded yet. Its older queue entry then goes stale.
                if (next >= store.Cost(found.index) || (found.index < closed.size() && closed[found.index] != 0))
                    continue;
                store.Reach(found.index, index, static_cast<std::uint32_t>(kLetters[l]), next);
            }
            // The priority is cost plus bound. For example, a parent at cost 3 with a bound of 5
            // pushes next 4 at priority 9.
            queue.Push(next + static_cast<std::size_t>(bound), found.index, next);
        }
    }
    // The queue emptied without a solved position, so the start is unsolvable.
    outcome.status = SolveStatus::kUnsolvable;
    outcome.positions = store.Size();
    return outcome;
}

}  // namespace quendle
