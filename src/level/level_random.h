#pragma once
// The random source for the floor and pyramid pictures of a level.

#include <cstdint>
#include <random>

namespace quendle {

class LevelRandom {
public:
    explicit LevelRandom(std::uint32_t seed) : engine_(seed) {}
    // Uniform in 0 .. n - 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace quendle
