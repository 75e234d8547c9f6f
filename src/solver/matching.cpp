#include "solver/matching.h"

#include <algorithm>
#include <limits>

namespace quendle {

// The Hungarian method with potentials: each row joins by one augmenting
// path, O(n^2) each, O(n^3) in all. Any prices that keep every reduced cost
// at or above zero with the matched pairs at zero prove the matching cheapest.
void Matcher::Augment(const int* cost, std::size_t n, std::size_t i, Prices& u, Prices& v,
                      std::vector<std::size_t>& p) {
    constexpr long long kInfinity = std::numeric_limits<long long>::max() / 4;
    p[0] = i;
    std::size_t j0 = 0;
    std::fill(minv_.begin(), minv_.end(), kInfinity);
    std::fill(used_.begin(), used_.end(), 0);
    do {
        used_[j0] = 1;
        const std::size_t i0 = p[j0];
        long long delta = kInfinity;
        std::size_t j1 = 0;
        const int* row = cost + (i0 - 1) * n;
        for (std::size_t j = 1; j <= n; ++j) {
            if (used_[j] != 0) continue;
            const long long current = row[j - 1] - u[i0] - v[j];
            if (current < minv_[j]) {
                minv_[j] = current;
                way_[j] = j0;
            }
            if (minv_[j] < delta) {
                delta = minv_[j];
                j1 = j;
            }
        }
        for (std::size_t j = 0; j <= n; ++j) {
            if (used_[j] != 0) {
                u[p[j]] += delta;
                v[j] -= delta;
            } else {
                minv_[j] -= delta;
            }
        }
        j0 = j1;
    } while (p[j0] != 0);
    do {
        const std::size_t j1 = way_[j0];
        p[j0] = p[j1];
        j0 = j1;
    } while (j0 != 0);
}

int Matcher::Total(const int* cost, std::size_t n, const std::vector<std::size_t>& p) {
    long long total = 0;
    for (std::size_t j = 1; j <= n; ++j) total += cost[(p[j] - 1) * n + (j - 1)];
    return total >= kNoMatch ? kNoMatch : static_cast<int>(total);
}

int Matcher::Minimum(const int* cost, std::size_t n) {
    if (n == 0) return 0;
    u_.assign(n + 1, 0);
    v_.assign(n + 1, 0);
    minv_.resize(n + 1);
    p_.assign(n + 1, 0);
    way_.assign(n + 1, 0);
    used_.resize(n + 1);
    for (std::size_t i = 1; i <= n; ++i) Augment(cost, n, i, u_, v_, p_);
    return Total(cost, n, p_);
}

int Matcher::MinimumAfter(const int* cost, std::size_t n, std::size_t row) {
    if (n == 0) return 0;
    workU_ = u_;
    workV_ = v_;
    workP_ = p_;
    const std::size_t i = row + 1;
    for (std::size_t j = 1; j <= n; ++j)
        if (workP_[j] == i) workP_[j] = 0;
    // Prices of columns only fall, so with the row's own price at zero every
    // reduced cost of the changed row is at least its cost, never below zero.
    workU_[i] = 0;
    Augment(cost, n, i, workU_, workV_, workP_);
    return Total(cost, n, workP_);
}

int MinimumMatching(const std::vector<std::vector<int>>& cost) {
    const std::size_t n = cost.size();
    std::vector<int> flat;
    flat.reserve(n * n);
    for (const auto& row : cost) flat.insert(flat.end(), row.begin(), row.end());
    Matcher matcher;
    return matcher.Minimum(flat.data(), n);
}

}  // namespace quendle
