#include "sound_effects.h"

#include <cmath>
#include <numbers>

#include "wave_file.h"

namespace quendle::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double TimeOf(std::size_t i, double rate) { return static_cast<double>(i) / rate; }

// Note frequencies of the equal-tempered scale, A4 = 440 Hz.
double Note(int semitones_from_a4) { return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0); }
const double kC5 = Note(3), kE5 = Note(7), kG5 = Note(10), kC6 = Note(15);

// A bright, round voice for the fanfare: strong low harmonics, a little shine.
const std::vector<double> kHornHarmonics = {1.0, 0.55, 0.35, 0.2, 0.1};

// 1: a short rising fanfare that settles on a ringing major chord.
Signal Solved(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    struct Hit { double at, frequency, decay, amplitude; };
    const Hit hits[] = {
        {0.00, kC5, 0.10, 0.55}, {0.13, kE5, 0.10, 0.55}, {0.26, kG5, 0.10, 0.6},
        {0.39, kC6, 0.18, 0.7},  {0.62, kG5, 0.08, 0.5},
        // the closing chord, rung from the bottom up
        {0.75, kC5, 0.55, 0.45}, {0.77, kE5, 0.55, 0.4}, {0.79, kG5, 0.55, 0.4}, {0.81, kC6, 0.6, 0.45},
    };
    for (const Hit& h : hits) AddTone(s, rate, h.frequency, kHornHarmonics, h.at, 0.012, h.decay, h.amplitude);
    // A gentle vibrato shimmer on the closing chord, an octave up.
    double phase = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = TimeOf(i, rate);
        phase += kTwoPi * 2 * kE5 * (1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t)) / rate;
        s[i] += 0.12 * Strike(t, 0.8, 0.15, 0.5) * std::sin(phase);
    }
    Finish(s, rate, 0.7, 0.004, 0.25);
    return s;
}

// 2: a soft footfall: a low thump falling in pitch with a breath of noise.
Signal Step(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    Noise noise(2);
    Biquad soften = Biquad::LowPass(rate, 1400, 0.7);
    double phase = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = TimeOf(i, rate);
        phase += kTwoPi * (90.0 + 90.0 * std::exp(-t / 0.01)) / rate;
        s[i] = 0.8 * Strike(t, 0, 0.003, 0.009) * std::sin(phase) +
               0.3 * Strike(t, 0, 0.001, 0.004) * soften.Process(noise.Next());
    }
    Finish(s, rate, 0.35, 0.0025, 0.006);
    return s;
}

// One knock of a small wooden body: a few damped, inharmonic modes excited by
// a short noise burst.
void AddKnock(Signal& s, double rate, double at, double pitch, double amplitude, std::uint64_t seed) {
    Noise noise(seed);
    Biquad body = Biquad::BandPass(rate, pitch * 2.3, 2.0);
    struct Mode { double ratio, decay, weight; };
    const Mode modes[] = {{1.0, 0.014, 1.0}, {2.31, 0.007, 0.5}, {3.9, 0.004, 0.25}};
    const auto first = static_cast<std::size_t>(at * rate);
    for (std::size_t i = first; i < s.size(); ++i) {
        const double u = TimeOf(i, rate) - at;
        double sum = 0;
        for (const Mode& m : modes) {
            if (pitch * m.ratio < 0.45 * rate) sum += m.weight * std::exp(-u / m.decay) * std::sin(kTwoPi * pitch * m.ratio * u);
        }
        sum += 0.6 * std::exp(-u / 0.003) * body.Process(noise.Next());
        s[i] += amplitude * std::min(1.0, u / 0.0008) * sum;
    }
}

// 3: the turnstile's wooden ratchet: three light clicks and a firmer knock
// as the arm comes to rest.
Signal Turn(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    AddKnock(s, rate, 0.004, 720, 0.45, 31);
    AddKnock(s, rate, 0.058, 700, 0.5, 32);
    AddKnock(s, rate, 0.112, 680, 0.55, 33);
    AddKnock(s, rate, 0.168, 540, 1.0, 34);
    Finish(s, rate, 0.6, 0.002, 0.02);
    return s;
}

// Friction noise of something dragged over the floor: band-limited noise
// whose loudness stutters with the stick and slip of the contact.
void AddScrape(Signal& s, double rate, double start, double length, double centre, double slip_rate,
               double amplitude, std::uint64_t seed) {
    Noise noise(seed);
    Noise grain(seed + 100);
    Biquad low = Biquad::BandPass(rate, centre, 1.1);
    Biquad high = Biquad::BandPass(rate, centre * 2.8, 2.5);
    Biquad wobble = Biquad::LowPass(rate, slip_rate, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i, rate);
        const double n = noise.Next();
        const double stutter = 0.65 + 0.35 * std::sin(kTwoPi * slip_rate * t) + 2.0 * wobble.Process(grain.Next());
        s[i] += amplitude * Gate(t, start, length, 0.02) * std::max(0.0, stutter) *
                (low.Process(n) + 0.35 * high.Process(n));
    }
}

// 4: a wooden box scraped one cell along the floor.
Signal Push(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    AddScrape(s, rate, 0.0, 0.175, 650, 38, 1.0, 4);
    AddTone(s, rate, 110, {1.0, 0.3}, 0.0, 0.004, 0.025, 0.35);  // the shove
    Finish(s, rate, 0.5, 0.003, 0.03);
    return s;
}

// 5: the same scrape, shorter, ending in a bright chime: the box is home.
Signal PushDestination(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    AddScrape(s, rate, 0.0, 0.09, 650, 38, 0.6, 5);
    const std::vector<double> bell = {1.0, 0.0, 0.25};
    AddTone(s, rate, Note(19), bell, 0.06, 0.003, 0.05, 0.5);   // E6
    AddTone(s, rate, Note(26), bell, 0.075, 0.003, 0.045, 0.4);  // B6
    Finish(s, rate, 0.55, 0.003, 0.02);
    return s;
}

// 6: a heavy stone block grinding one cell on: low rumble with a slow stutter.
Signal Block(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    AddScrape(s, rate, 0.0, 0.225, 220, 14, 1.0, 6);
    Biquad dark = Biquad::LowPass(rate, 900, 0.7);
    for (double& x : s) x = dark.Process(x);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = TimeOf(i, rate);
        const double rumble = std::sin(kTwoPi * 55 * t) + 0.5 * std::sin(kTwoPi * 82.5 * t);
        s[i] += 0.35 * Gate(t, 0.0, 0.225, 0.04) * (0.7 + 0.3 * std::sin(kTwoPi * 9 * t)) * rumble;
    }
    Finish(s, rate, 0.6, 0.006, 0.04);
    return s;
}

// 7: a block goes under: a plunge, a splash of spray and a few bubbles.
Signal Sink(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    Noise noise(7);
    Biquad rinse = Biquad::HighPass(rate, 250, 0.7);
    double phase = 0;
    double spray = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = TimeOf(i, rate);
        // Spray whose brightness falls as the water closes: a one-pole
        // low-pass whose corner glides down.
        const double cutoff = std::min(700 + 3000 * std::exp(-t / 0.08), 0.45 * rate);
        spray += (1.0 - std::exp(-kTwoPi * cutoff / rate)) * (rinse.Process(noise.Next()) - spray);
        s[i] += 1.2 * Strike(t, 0.0, 0.006, 0.09) * spray;
        phase += kTwoPi * (50.0 + 45.0 * std::exp(-t / 0.05)) / rate;
        s[i] += 0.6 * Strike(t, 0.0, 0.008, 0.07) * std::sin(phase);
    }
    // Rising blips of air bubbles.
    Noise chance(77);
    for (int b = 0; b < 7; ++b) {
        const double at = chance.Uniform(0.1, 0.4);
        const double f0 = chance.Uniform(380, 900);
        const double amplitude = chance.Uniform(0.15, 0.35);
        double bubble_phase = 0;
        for (auto i = static_cast<std::size_t>(at * rate); i < samples; ++i) {
            const double u = TimeOf(i, rate) - at;
            if (u > 0.08) break;
            bubble_phase += kTwoPi * f0 * (1.0 + 0.6 * std::min(1.0, u / 0.03)) / rate;
            s[i] += amplitude * Strike(u, 0.0, 0.002, 0.015) * std::sin(bubble_phase);
        }
    }
    Finish(s, rate, 0.7, 0.003, 0.06);
    return s;
}

// 8: a soft, low "uh-uh" buzz: no, that way does not go.
Signal Refused(double rate, std::size_t samples) {
    Signal s(samples, 0.0);
    Biquad soften = Biquad::LowPass(rate, 1100, 0.7);
    struct Hum { double at, length, frequency; };
    const Hum hums[] = {{0.01, 0.075, Note(-14)}, {0.105, 0.075, Note(-17)}};  // G3, E3
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = TimeOf(i, rate);
        double x = 0;
        for (const Hum& h : hums) {
            const double envelope = Gate(t, h.at, h.length, 0.012);
            if (envelope <= 0) continue;
            // Odd harmonics only: a hollow, reed-like buzz.
            for (int k = 1; k <= 9; k += 2) x += envelope * std::sin(kTwoPi * h.frequency * k * (t - h.at)) / k;
        }
        s[i] = soften.Process(x);
    }
    Finish(s, rate, 0.3, 0.004, 0.01);
    return s;
}

const std::array<SoundEffect, 8> kEffects = {{
    {1, "solved.wav", 11025, 8, 2300, "a level is solved", Solved},
    {2, "step.wav", 22050, 16, 30, "the figure steps onto a free cell", Step},
    {3, "turn.wav", 11025, 8, 230, "a turnstile is turned", Turn},
    {4, "push.wav", 22050, 16, 180, "a box is pushed onto a cell that is not a destination", Push},
    {5, "push-destination.wav", 11025, 16, 180, "a box is pushed onto a destination", PushDestination},
    {6, "block.wav", 44100, 16, 230, "a block is pushed", Block},
    {7, "sink.wav", 11025, 16, 510, "a block sinks in water", Sink},
    {8, "refused.wav", 22050, 16, 190, "a move is refused", Refused},
}};

}  // namespace

const std::array<SoundEffect, 8>& SoundEffects() { return kEffects; }

std::size_t SampleCount(const SoundEffect& effect) {
    return static_cast<std::size_t>((static_cast<long long>(effect.rate) * effect.milliseconds + 500) / 1000);
}

Signal Render(const SoundEffect& effect) { return effect.make(effect.rate, SampleCount(effect)); }

std::vector<std::uint8_t> RenderWave(const SoundEffect& effect) {
    return EncodeWave(Render(effect), effect.rate, effect.bits);
}

}  // namespace quendle::sounds
