#pragma once
// Small building blocks for synthesising the game's sound effects: a
// repeatable noise source, second-order filters and envelope shapes. All
// signals are doubles in -1 .. 1 at a given sample rate.

#include <cstdint>
#include <vector>

namespace quendle::sounds {

using Signal = std::vector<double>;

// xorshift64*: the same seed gives the same noise on every machine, so the
// build writes byte-identical files.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 1) {}
    double Next();                           // uniform in -1 .. 1
    double Uniform(double low, double high);  // uniform in low .. high

private:
    std::uint64_t state_;
};

// Second-order filter after the well-known audio cookbook formulas.
class Biquad {
public:
    static Biquad LowPass(double rate, double frequency, double q);
    static Biquad HighPass(double rate, double frequency, double q);
    static Biquad BandPass(double rate, double frequency, double q);  // 0 dB at the centre

    double Process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// 0 before `start`, rises linearly over `attack` seconds, then decays
// exponentially with time constant `decay`.
double Strike(double t, double start, double attack, double decay);

// 0 outside start .. start + length; inside, linear ramps of `ramp` seconds
// at both ends.
double Gate(double t, double start, double length, double ramp);

// Adds a tone with harmonics 1, 2, ... of the given weights, leaving out any
// harmonic at or above 45 % of the sample rate (it would fold back).
void AddTone(Signal& out, double rate, double frequency, const std::vector<double>& harmonics,
             double start, double attack, double decay, double amplitude);

// Scales to the given peak and fades both ends with raised-cosine ramps, so
// the first and the last sample are exactly 0 and nothing clicks.
void Finish(Signal& signal, double rate, double peak, double fade_in, double fade_out);

}  // namespace quendle::sounds
