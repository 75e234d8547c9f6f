#pragma once
// The random source of the texture crops. Sprites take it as a parameter so
// that tests can make every crop predictable.

#include <cstdint>
#include <random>

namespace quendle {

class SpriteRandom {
public:
    virtual ~SpriteRandom() = default;
    // Uniform in 0 .. n - 1; 0 when n is 1 or less.
    virtual int Below(int n) = 0;
};

class EngineSpriteRandom final : public SpriteRandom {
public:
    explicit EngineSpriteRandom(std::uint32_t seed) : engine_(seed) {}
    int Below(int n) override {
        if (n <= 1) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

// The program's generator for sprites, seeded from the clock on first use.
SpriteRandom& SharedSpriteRandom();

}  // namespace quendle
