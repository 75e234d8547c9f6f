#pragma once
// The cheapest way to give every box its own destination.

#include <vector>

namespace quendle {

inline constexpr int kNoMatch = 1'000'000;  // cost of a pair that cannot be joined

// cost[i][j] for box i and destination j, a square matrix. Returns the least
// total cost of a one-to-one assignment; kNoMatch or more means none exists.
int MinimumMatching(const std::vector<std::vector<int>>& cost);

// The same on a flat n x n matrix (row i at cost[i * n]), keeping its work
// space between calls: searches ask for a matching at every position.
class Matcher {
public:
    // Solves for a new matrix and keeps the solution as the base for
    // MinimumAfter. Starts from the prices of the matrix before when it has
    // the same size, so a like matrix is solved much faster.
    int Minimum(const int* cost, std::size_t n);
    // The same after only row `row` (0-based) of the base's matrix changed:
    // the base's prices still hold for every other row, so one augmenting
    // path repairs the matching in O(n^2). The base stays as it was.
    int MinimumAfter(const int* cost, std::size_t n, std::size_t row);

private:
    using Prices = std::vector<long long>;
    // Adds row i (1-based) to the matching held in the row prices, column
    // prices and each column's row.
    void Augment(const int* cost, std::size_t n, std::size_t i, Prices& prices, Prices& columnPrices,
                 std::vector<std::size_t>& match);
    static int Total(const int* cost, std::size_t n, const std::vector<std::size_t>& p);
    // Keeps what MinimumAfter needs of the solution just found; its total.
    int KeepBase(const int* cost, std::size_t n);

    Prices u_, v_, minv_, workU_, workV_;
    std::vector<std::size_t> p_, way_, workP_, unmatched_;
    std::vector<char> used_;
    std::vector<std::size_t> columnOf_;  // of each row, in the base
    std::vector<long long> rowCost_;     // of each row's pair, in the base
    long long baseTotal_ = 0;
};

}  // namespace quendle
