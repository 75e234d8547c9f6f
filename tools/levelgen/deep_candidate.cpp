#include "deep_candidate.h"

#include "level_text.h"
#include "piece_use.h"
#include "solver/solution_stats.h"

namespace quendle::levelgen {

std::optional<DeepCandidate> DeepestCandidate(const SolvedLevel& level, const DeepOptions& options) {
    ReverseSearch search(level);
    search.Run(options.search);
    const auto& nodes = search.nodes();
    std::optional<DeepCandidate> best;
    int tried = 0;
    for (std::size_t i = nodes.size(); i-- > 0 && tried < options.tries;) {
        const int node = static_cast<int>(i);
        if (nodes[i].depth == 0) break;
        const Board start = search.BoardOf(node);
        // A block still sunk at the start is only floor: the level would lose it.
        bool sunkAtStart = false;
        for (int n = 1; n <= start.BlockCount; ++n) sunkAtStart = sunkAtStart || start.Blocks[n].Width == 0;
        if (sunkAtStart) continue;
        ++tried;
        const std::string letters = search.SolutionFrom(node);
        if (letters.empty() || !UsesEveryPiece(start, letters)) continue;
        CandidateScore score = ScoreCandidate(search, node, letters);
        if (best && score.score <= best->score.score) continue;
        DeepCandidate candidate;
        candidate.level = Tidy(start, letters);
        candidate.solution = letters;
        candidate.score = score;
        candidate.depth = nodes[i].depth;
        // Blocks may end anywhere and several figures anywhere, but the
        // search starts from one such end only.
        candidate.exact = options.search.beamWidth == 0 && start.BlockCount == 0 && start.CursorCount == 1;
        if (!PlaySolution(candidate.level, letters).solves) continue;
        best = std::move(candidate);
    }
    return best;
}

}  // namespace quendle::levelgen
