/*
 * Implements the sound building blocks: a seeded noise generator, cookbook biquad filters that
 * each keep their own sample history, the Strike and Gate envelopes, an additive tone generator,
 * and Finish. Finish fades, normalises and zeroes the ends of a signal. Effects build a Signal by
 * adding tones and filtered noise shaped by the envelopes, then call Finish last, since it
 * rescales whatever was added before it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quendle::sounds {

double Noise::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Three shift-xor steps advance the state before the product is taken.
    const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1DULL) >> 11;  // 53 bits
    // The bits lie in 0 .. 2^53 - 1, and dividing by 2^52 gives 0 to just under 2, so the result
    // runs from -1 to just under 1.
    return static_cast<double>(bits) / static_cast<double>(1ULL << 52) - 1.0;
}

double Noise::Uniform(double low, double high) {
    // Maps Next() onto low .. high: -1 gives low, and values near 1 approach high.
    return low + (high - low) * (Next() + 1.0) / 2.0;
}

namespace {

struct Cookbook {
    double cos_w;
    double alpha;
};

Cookbook Prepare(double rate, double frequency, double q) {
    // w is the corner or centre in radians per sample; a smaller q gives a larger alpha and a
    // wider, gentler response.
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double rate, double frequency, double q) {
    const auto [c, alpha] = Prepare(rate, frequency, q);
    // Every coefficient is divided by a0, so Process needs no leading division. The b terms sum to
    // 2(1 - c) / a0, as do 1 + a1 + a2, so the gain at zero frequency is exactly 1.
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double rate, double frequency, double q) {
    const auto [c, alpha] = Prepare(rate, frequency, q);
    const double a0 = 1 + alpha;
    Biquad f;
    // The b terms sum to zero, so a constant input dies away to 0.
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::BandPass(double rate, double frequency, double q) {
    const auto [c, alpha] = Prepare(rate, frequency, q);
    const double a0 = 1 + alpha;
    Biquad f;
    // With b1 zero and b2 = -b0, constants are blocked too.
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

double Biquad::Process(double x) {
    // Direct form I: each filter keeps its own last two inputs and outputs, so one Biquad must
    // feed one stream, in order. A default Biquad passes samples through unchanged.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

double Strike(double t, double start, double attack, double decay) {
    const double u = t - start;
    if (u < 0) return 0;
    if (u < attack) return u / attack;
    // At u equal to attack both branches give 1, so the envelope has no jump.
    return std::exp(-(u - attack) / decay);
}

double Gate(double t, double start, double length, double ramp) {
    const double u = t - start;
    if (u < 0 || u > length) return 0;
    // Example: a length of 0.075 with a ramp of 0.012 gives 0.5 at u = 0.006, 1 in the middle, and
    // 0.5 again 0.006 before the end.
    return std::min({1.0, u / ramp, (length - u) / ramp});
}

void AddTone(Signal& out, double rate, double frequency, const std::vector<double>& harmonics,
             double start, double attack, double decay, double amplitude) {
    const auto first = static_cast<std::size_t>(std::max(0.0, start * rate));
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = Strike(t, start, attack, decay);
        // Once the decay is inaudible the rest of the signal is skipped. The time check stops the
        // quiet first samples of the attack from ending the tone early.
        if (envelope < 1e-5 && t > start + attack) break;
        double sum = 0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            const double f = frequency * static_cast<double>(k + 1);
            // Harmonics rise in frequency, so the first one that is too high also rules out all
            // later ones.
            if (f >= 0.45 * rate) break;
            sum += harmonics[k] * std::sin(2.0 * std::numbers::pi * f * (t - start));
        }
        out[i] += amplitude * envelope * sum;
    }
}

void Finish(Signal& signal, double rate, double peak, double fade_in, double fade_out) {
    // A signal this short cannot be faded at both ends, so it is silenced.
    if (signal.size() < 2) {
        std::fill(signal.begin(), signal.end(), 0.0);
        return;
    }
    const std::size_t last = signal.size() - 1;
    // Ramps are at least one sample long: 0.004 s at 11025 Hz gives 44 samples.
    const auto in = std::max<std::size_t>(1, static_cast<std::size_t>(fade_in * rate));
    const auto out = std::max<std::size_t>(1, static_cast<std::size_t>(fade_out * rate));
    for (std::size_t i = 0; i <= last; ++i) {
        double gain = 1;
        // The gain is 0 at the first sample and rises to near 1 at in - 1; the fade-out mirrors
        // this from the last sample.
        if (i < in) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in));
        const std::size_t to_end = last - i;
        if (to_end < out) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(to_end) / static_cast<double>(out));
        signal[i] *= gain;
    }
    double highest = 0;
    for (double x : signal) highest = std::max(highest, std::abs(x));
    // An all-zero signal is left as it is instead of being divided by zero.
    if (highest > 0) {
        for (double& x : signal) x *= peak / highest;
    }
    signal.front() = 0;
    signal.back() = 0;
}

}  // namespace quendle::sounds
