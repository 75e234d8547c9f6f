#pragma once
// The deepest level a reverse search offers: its positions farthest from
// the solution are played forwards, scored, and the best one is tidied.

#include <optional>
#include <string>

#include "candidate_score.h"
#include "reverse_search.h"

namespace quendle::levelgen {

struct DeepOptions {
    ReverseOptions search;
    int tries = 40;  // how many of the deepest positions are played and scored
};

struct DeepCandidate {
    Board level;           // tidied, in its starting position
    std::string solution;  // replays to the solved level
    CandidateScore score;
    int depth = 0;       // pushes by the reverse search
    bool exact = false;  // the depth is the fewest pushes (search complete, no beam)
};

// Nothing when no position off the solution puts every piece to work.
std::optional<DeepCandidate> DeepestCandidate(const SolvedLevel& level, const DeepOptions& options);

}  // namespace quendle::levelgen
