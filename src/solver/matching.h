#pragma once
// The cheapest way to give every box its own destination.

#include <vector>

namespace quendle {

inline constexpr int kNoMatch = 1'000'000;  // cost of a pair that cannot be joined

// cost[i][j] for box i and destination j, a square matrix. Returns the least
// total cost of a one-to-one assignment; kNoMatch or more means none exists.
int MinimumMatching(const std::vector<std::vector<int>>& cost);

}  // namespace quendle
