#include "solver/matching.h"

#include <algorithm>
#include <limits>

namespace quendle {

// The Hungarian method with potentials: each row joins by one augmenting
// path, O(n^2) each, O(n^3) in all. Any prices that keep every reduced cost
// at or above zero with the matched pairs at zero prove the matching cheapest.
void Matcher::Augment(const int* cost, std::size_t n, std::size_t i, Prices& prices, Prices& columnPrices,
                      std::vector<std::size_t>& match) {
    constexpr long long kInfinity = std::numeric_limits<long long>::max() / 4;
    // Plain pointers: the compiler cannot tell the arrays apart, and would
    // load each price again after every store.
    long long* const u = prices.data();
    long long* const v = columnPrices.data();
    std::size_t* const p = match.data();
    long long* const minv = minv_.data();
    std::size_t* const way = way_.data();
    char* const used = used_.data();
    p[0] = i;
    std::size_t j0 = 0;
    std::fill(minv, minv + n + 1, kInfinity);
    std::fill(used, used + n + 1, 0);
    do {
        used[j0] = 1;
        const std::size_t i0 = p[j0];
        const long long rowPrice = u[i0];
        long long delta = kInfinity;
        std::size_t j1 = 0;
        const int* row = cost + (i0 - 1) * n;
        for (std::size_t j = 1; j <= n; ++j) {
            if (used[j] != 0) continue;
            const long long current = row[j - 1] - rowPrice - v[j];
            long long least = minv[j];
            if (current < least) {
                least = current;
                minv[j] = current;
                way[j] = j0;
            }
            if (least < delta) {
                delta = least;
                j1 = j;
            }
        }
        for (std::size_t j = 0; j <= n; ++j) {
            if (used[j] != 0) {
                u[p[j]] += delta;
                v[j] -= delta;
            } else {
                minv[j] -= delta;
            }
        }
        j0 = j1;
    } while (p[j0] != 0);
    do {
        const std::size_t j1 = way[j0];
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
    minv_.resize(n + 1);
    way_.assign(n + 1, 0);
    used_.resize(n + 1);
    // Column prices only fall; start afresh long before they could overflow.
    constexpr long long kLowestPrice = -(1LL << 50);
    if (v_.size() != n + 1 || *std::min_element(v_.begin(), v_.end()) < kLowestPrice) {
        u_.assign(n + 1, 0);
        v_.assign(n + 1, 0);
        p_.assign(n + 1, 0);
        for (std::size_t i = 1; i <= n; ++i) Augment(cost, n, i, u_, v_, p_);
        return KeepBase(cost, n);
    }
    // Searches ask about positions much like the one before: its column
    // prices, with each row priced as high as they allow, keep every reduced
    // cost at or above zero, and most rows find a column at zero cost still
    // free. Only the rows left over need an augmenting path.
    std::fill(p_.begin(), p_.end(), 0);
    unmatched_.clear();
    const long long* v = v_.data();
    const std::size_t* p = p_.data();
    for (std::size_t i = 1; i <= n; ++i) {
        // One pass finds the row's lowest reduced cost and the first free
        // column at it.
        const int* row = cost + (i - 1) * n;
        long long lowest = std::numeric_limits<long long>::max();
        std::size_t free = 0;
        for (std::size_t j = 1; j <= n; ++j) {
            const long long reduced = row[j - 1] - v[j];
            if (reduced < lowest) {
                lowest = reduced;
                free = p[j] == 0 ? j : 0;
            } else if (reduced == lowest && free == 0 && p[j] == 0) {
                free = j;
            }
        }
        u_[i] = lowest;
        if (free != 0) {
            p_[free] = i;
        } else {
            unmatched_.push_back(i);
        }
    }
    for (const std::size_t i : unmatched_) Augment(cost, n, i, u_, v_, p_);
    return KeepBase(cost, n);
}

int Matcher::KeepBase(const int* cost, std::size_t n) {
    columnOf_.resize(n + 1);
    rowCost_.resize(n + 1);
    baseTotal_ = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        const std::size_t i = p_[j];
        columnOf_[i] = j;
        rowCost_[i] = cost[(i - 1) * n + (j - 1)];
        baseTotal_ += rowCost_[i];
    }
    return baseTotal_ >= kNoMatch ? kNoMatch : static_cast<int>(baseTotal_);
}

int Matcher::MinimumAfter(const int* cost, std::size_t n, std::size_t row) {
    if (n == 0) return 0;
    // Most often the changed row is still cheapest, at its prices, in the
    // column it had: the base's pairing stays the least, the row's price set
    // to that cost, and only the row's own cost changes.
    const std::size_t i = row + 1, own = columnOf_[i];
    const int* changed = cost + row * n;
    const long long* v = v_.data();
    long long lowest = std::numeric_limits<long long>::max();
    for (std::size_t j = 1; j <= n; ++j) lowest = std::min(lowest, changed[j - 1] - v[j]);
    if (changed[own - 1] - v[own] == lowest) {
        const long long total = baseTotal_ - rowCost_[i] + changed[own - 1];
        return total >= kNoMatch ? kNoMatch : static_cast<int>(total);
    }
    workU_ = u_;
    workV_ = v_;
    workP_ = p_;
    workP_[own] = 0;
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
