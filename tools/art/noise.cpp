/*
 * Deterministic noise built on integer hashing. Hash mixes up to four 32-bit keys and Hash01
 * scales it to [0, 1); Gradient hashes a direction for each lattice corner and Cells a jittered
 * point for each lattice cell. Both wrap lattice indices by their period before hashing, so the
 * noise repeats exactly every periodX by periodY cells. Fbm layers Gradient octaves, and Random is
 * a separate 64-bit sequence.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quendle::art {

namespace {

std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Keeps the remainder non-negative, which % does not: Wrap(-1, 5) gives 4, so cell -1 hashes like
// cell 4.
int Wrap(int i, int period) {
    const int r = i % period;
    return r < 0 ? r + period : r;
}

// Computes 6t^5 - 15t^4 + 10t^3, which maps 0, 0.5 and 1 to themselves with a flat slope at both
// ends, so no creases show at lattice lines.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The hash becomes an angle; the result is the dot product of that unit direction with the offset
// from the corner to the sample.
double Corner(int ix, int iy, double dx, double dy, std::uint32_t seed) {
    const double angle =
        Hash01(static_cast<std::uint32_t>(ix), static_cast<std::uint32_t>(iy), seed) * 2 * std::numbers::pi;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Offsetting each key by its own constant keeps zero inputs from staying zero, since Mix(0) is
    // 0, and makes the order of the arguments matter.
    std::uint32_t h = Mix(a + 0x9e3779b9U);
    h = Mix(h ^ (b + 0x85ebca6bU));
    h = Mix(h ^ (c + 0xc2b2ae35U));
    return Mix(h ^ (d + 0x27d4eb2fU));
}

double Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return Hash(a, b, c, d) / 4294967296.0;
}

double Gradient(double x, double y, int periodX, int periodY, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    // Only the corner indices are wrapped; dx and dy stay plain offsets, so the blend is
    // continuous across the period edge.
    const int ax = Wrap(x0, periodX);
    const int bx = Wrap(x0 + 1, periodX);
    const int ay = Wrap(y0, periodY);
    const int by = Wrap(y0 + 1, periodY);
    const double n00 = Corner(ax, ay, dx, dy, seed);
    const double n10 = Corner(bx, ay, dx - 1, dy, seed);
    const double n01 = Corner(ax, by, dx, dy - 1, seed);
    const double n11 = Corner(bx, by, dx - 1, dy - 1, seed);
    const double u = Fade(dx);
    const double v = Fade(dy);
    const double top = n00 + (n10 - n00) * u;
    const double bottom = n01 + (n11 - n01) * u;
    // The square-root-of-two factor widens the blended value to about [-1, 1].
    return std::sqrt(2.0) * (top + (bottom - top) * v);
}

double Fbm(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed, double gain) {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Seeds step by 101 per octave, and periods double with the frequency so each octave
        // repeats over the same input range. The sum is divided by the total amplitude, so at
        // least one octave is needed; three at gain 0.5 divide by 1.75.
        sum += amplitude * Gradient(x, y, periodX, periodY, seed + static_cast<std::uint32_t>(o) * 101U);
        total += amplitude;
        amplitude *= gain;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
    }
    return sum / total;
}

CellDistances Cells(double x, double y, int periodX, int periodY, std::uint32_t seed) {
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    CellDistances result{1e9, 1e9, 0};
    // Scans the 5 by 5 block of cells around the sample; each cell's point is its corner plus two
    // hashes of the wrapped index, so it stays within that cell.
    for (int j = -2; j <= 2; ++j) {
        for (int i = -2; i <= 2; ++i) {
            const int gx = cx + i;
            const int gy = cy + j;
            const auto hx = static_cast<std::uint32_t>(Wrap(gx, periodX));
            const auto hy = static_cast<std::uint32_t>(Wrap(gy, periodY));
            const double px = gx + Hash01(hx, hy, seed, 1);
            const double py = gy + Hash01(hx, hy, seed, 2);
            const double d = std::hypot(px - x, py - y);
            // A closer point demotes the old nearest to second, keeping the two in order.
            if (d < result.nearest) {
                result.second = result.nearest;
                result.nearest = d;
                result.cell = Hash(hx, hy, seed, 3);
            } else if (d < result.second) {
                result.second = d;
            }
        }
    }
    return result;
}

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double Smoothstep(double edge0, double edge1, double x) {
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double Fract(double x) { return x - std::floor(x); }

std::uint64_t Random::Next() {
    // SplitMix64: tiny, fast and the same on every platform.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2^53, so each result lies in [0, 1) on an even grid.
double Random::Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

}  // namespace quendle::art
