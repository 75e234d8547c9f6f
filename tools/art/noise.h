// Deterministic noise for the picture generator: hashing, periodic gradient
// noise and periodic cell noise. Periodic so that tiles repeat without seams.
#pragma once

#include <cstdint>

namespace quendle::art {

// A well-mixed 32-bit hash; the same inputs give the same value everywhere.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0);

// Hash mapped to [0, 1).
double Hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0);

// Gradient noise in about [-1, 1]; x and y in lattice units, repeating every
// periodX by periodY lattice cells.
double Gradient(double x, double y, int periodX, int periodY, std::uint32_t seed);

// Sum of gradient noise octaves: each octave doubles frequency and period and
// scales the amplitude by gain. Result normalised to about [-1, 1].
double Fbm(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed,
           double gain = 0.5);

// Distances to the nearest and second nearest feature point of a periodic
// cell pattern (one jittered point per lattice cell); cell receives the hash
// of the nearest point's cell.
struct CellDistances {
    double nearest;
    double second;
    std::uint32_t cell;
};
CellDistances Cells(double x, double y, int periodX, int periodY, std::uint32_t seed);

double Smoothstep(double edge0, double edge1, double x);
double Clamp01(double x);
double Fract(double x);

// Small deterministic generator for scattering things (flecks, knots).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Unit();  // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t state_;
};

}  // namespace quendle::art
