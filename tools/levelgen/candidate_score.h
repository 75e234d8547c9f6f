#pragma once
// How deep a proposed level is, from its solution and the reverse search
// that made it. A level author sorts the proposals by the score.

#include <string>

#include "reverse_search.h"

namespace quendle::levelgen {

struct CandidateScore {
    int moves = 0;                      // letters of the solution
    int pushes = 0;                     // moves that moved a piece
    int lineChanges = 0;                // pushes that move another piece or turn the way the last push did not
    int deadEnds = 0;                   // pushes on the way that lead out of every solution (a trap to avoid)
    std::uint64_t solverPositions = 0;  // the solver's effort on the level, 0 when not asked
    double score = 0;
};

// Scores the solution from `node`; `letters` is SolutionFrom(node). Dead
// ends are counted only when the search was complete, since otherwise a
// position outside it may still reach the solution.
CandidateScore ScoreCandidate(const ReverseSearch& search, int node, const std::string& letters);

// The weighted sum the candidates are sorted by.
double WeighScore(const CandidateScore& score);

}  // namespace quendle::levelgen
