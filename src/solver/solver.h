#pragma once
// Finds a solution of a level with the game's own move rules, so that every
// solution it gives replays exactly. It first searches for fewest moves
// (every letter costs one, all positions kept exactly); when that search
// cannot finish in its share of time or memory, the level is searched push
// by push, which finds longer solutions of bigger levels. On levels of boxes
// only that first share is a short look, and the search for fewest moves
// gets its full share once the push search has an answer. Every
// solution is replayed with the move rules before it is given.

#include <atomic>
#include <cstdint>
#include <string>

#include "level/board.h"

namespace quendle {

struct SolveOptions {
    double seconds = 10.0;
    // Bounds the memory: a stored position of the push searches takes about
    // 50 bytes. The quick search's searches take an equal share each, about
    // what one core stores in 10 s.
    std::size_t maxPositions = 12'000'000;
    // Set from another thread to stop the search early (the game's hint
    // cancels when the player moves); the result is then kCancelled.
    const std::atomic<bool>* cancel = nullptr;
    // After a first solution, use time that is left to look for one with the
    // fewest pushes (levels of boxes only). The hint wants an answer at once
    // and may turn it off.
    bool improve = true;
    // Threads the push search of levels of boxes only shares its work among
    // (0: the machine's cores). The answer does not depend on it.
    int threads = 0;
};

enum class SolveStatus {
    kSolved,
    kUnsolvable,  // the search ran through every position without a solution
    kOutOfTime,
    kOutOfMemory,  // the position limit was reached and nothing else helped
    kCancelled,    // the caller asked the search to stop
};

struct SolveResult {
    SolveStatus status = SolveStatus::kOutOfTime;
    std::string letters;          // the solution, when solved
    bool optimal = false;         // no solution has fewer letters
    bool pushOptimal = false;     // no solution has fewer pushes
    std::uint64_t positions = 0;  // positions stored, over all searches
    double seconds = 0.0;
    std::string message;  // why there is no solution
};

SolveResult Solve(const Board& level, const SolveOptions& options);

}  // namespace quendle
