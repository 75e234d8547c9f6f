/*
 * Builds a whole MIDI tune from a TuneSpec. Sections are played in the order of the form letters,
 * and each section is a list of one chord per bar. For each bar, the pad, arpeggio, bass and
 * optional drums are placed in eighths and turned into ticks at 480 per quarter. The lead melody
 * is composed once per section letter and reused. Every random choice comes from one Random seeded
 * by spec.seed and drawn in a fixed order, so the same spec gives the same bytes. Adding or
 * reordering a draw changes every note after it.
 */
#include "composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "midi_file.h"

namespace quendle::music {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;

// Both lead channels write to the lead track. 9 is the zero-based General MIDI percussion channel.
enum Channel { kLead = 0, kAlternateLead = 1, kPad = 2, kArpeggio = 3, kBass = 4, kDrums = 9 };

// General MIDI percussion keys.
constexpr int kKick = 36, kSideStick = 37, kClosedHat = 42, kShaker = 70;

// A 64-bit linear congruential generator whose results come from the high bits (state >> 33)
// reduced modulo n, so n must be above 0. The seed is mixed, so seed 0 starts from state 1.
// Below(100) gives 0..99, so Chance(0) is never true and Chance(100) always is.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 2654435761ULL + 1) {}
    int Below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

// Scale steps counted across octaves: step 7 is the tonic an octave up.
int KeyOfStep(const TuneSpec& spec, int step) {
    // Floor division, which C++ division does not give for negative numbers. For example, step -1
    // gives octave -((6+1)/7) = -1 and within 6, the seventh scale step an octave lower. Step 9
    // gives octave 1 and within 2.
    const int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
    const int within = step - 7 * octave;
    // `within` is always 0..6, so the scale must have seven entries; ComposeMidi checks this.
    return spec.tonic + 12 * octave + spec.scale[static_cast<std::size_t>(within)];
}

// Root, third and fifth are scale steps +0, +2 and +4, and a seventh chord adds +6.
std::vector<int> ChordSteps(const Chord& chord) {
    std::vector<int> steps = {chord.degree, chord.degree + 2, chord.degree + 4};
    if (chord.seventh) steps.push_back(chord.degree + 6);
    return steps;
}

bool IsChordStep(const Chord& chord, int step) {
    for (int s : ChordSteps(chord)) {
        // The remainder is made non-negative so that steps below 0 match too. For example, step -5
        // against a chord on degree 2 gives ((-7 % 7) + 7) % 7 = 0, a match.
        if (((step - s) % 7 + 7) % 7 == 0) return true;
    }
    return false;
}

// Rhythms of one bar in eighths.
const std::vector<std::vector<int>>& Rhythms(int beats_per_bar) {
    // The eighths in every rhythm add up to one bar: 8 in four beats and 6 in three. Any
    // beats_per_bar other than 3 gets the four-beat set.
    static const std::vector<std::vector<int>> four = {
        {4, 2, 2}, {2, 2, 4}, {3, 1, 2, 2}, {2, 2, 2, 2}, {6, 2}, {2, 4, 2}, {4, 4}, {3, 1, 4}};
    static const std::vector<std::vector<int>> three = {{2, 2, 2}, {4, 2}, {3, 1, 2}, {2, 4}, {2, 1, 1, 2}, {6}};
    return beats_per_bar == 3 ? three : four;
}

// `length` is in eighths, `step` is a scale step for KeyOfStep, and `velocity` is the MIDI note
// velocity.
struct MelodyNote {
    int start;  // in eighths from the start of the section
    int length;
    int step;
    int velocity;
};

// Eight bars: a four-bar phrase and its answer on the same rhythm, the
// answer closing on the chord's root.
std::vector<MelodyNote> ComposeMelody(const TuneSpec& spec, const Section& section, Random& random) {
    const int bar_eighths = 2 * spec.beats_per_bar;
    const auto& rhythms = Rhythms(spec.beats_per_bar);
    const int bars = static_cast<int>(section.bars.size());
    std::vector<std::vector<int>> phrase;
    // Four bar rhythms are drawn before any note. Bars 4..7 reuse them through bar % 4, which
    // makes the answer.
    for (int b = 0; b < 4; ++b) phrase.push_back(rhythms[static_cast<std::size_t>(random.Below(static_cast<int>(rhythms.size())))]);

    std::vector<MelodyNote> notes;
    int step = 9;  // a third above the upper tonic
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = section.bars[static_cast<std::size_t>(bar)];
        // Bar 3 ends the phrase and the last bar ends the answer. The last bar is reduced to one
        // note lasting the whole bar.
        const bool closing = bar == bars - 1 || bar == 3;
        std::vector<int> rhythm = phrase[static_cast<std::size_t>(bar % 4)];
        if (bar == bars - 1) rhythm = {bar_eighths};
        int at = 0;
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            // Strong positions are the eighths divisible by beats_per_bar: 0 and 4 in four beats,
            // 0 and 3 in three.
            const bool strong = at % spec.beats_per_bar == 0 || at == 0;
            if (closing && i + 1 == rhythm.size()) {
                // Close on the nearest root of the chord.
                int best = step;
                // Searches outward by distance, the lower side first. Setting d = 7 ends the outer
                // loop. A root is always within 3 steps, since roots repeat every 7. For example,
                // step 9 on degree 0 closes on 7.
                for (int d = 0; d < 7; ++d) {
                    for (int s : {step - d, step + d}) {
                        if (((s - chord.degree) % 7 + 7) % 7 == 0) { best = s; d = 7; break; }
                    }
                }
                step = best;
            } else if (strong || (!IsChordStep(chord, step) && random.Chance(40))) {
                // Nearest chord tone, sometimes the next one beyond it.
                int up = step, down = step;
                while (!IsChordStep(chord, up)) ++up;
                while (!IsChordStep(chord, down)) --down;
                // Moves to the nearer chord tone, and a tie is decided by a coin flip. For
                // example, step 10 on degree 0 lies between 9 and 11.
                step = (up - step < step - down || (up - step == step - down && random.Chance(50))) ? up : down;
                // A further leap of two steps, downwards when the melody is already above 10.
                if (random.Chance(25)) step += (step > 10 ? -2 : 2);
            } else {
                step += random.Chance(50) ? 1 : -1;
                if (random.Chance(15)) step += random.Chance(50) ? 1 : -1;
            }
            // Keeps the melody within steps 5..14. The last note of a non-closing odd bar is then
            // raised until it is a chord tone, so it may end above 14.
            step = std::clamp(step, 5, 14);
            while (!closing && i + 1 == rhythm.size() && bar % 2 == 1 && !IsChordStep(chord, step)) ++step;
            const int start = bar * bar_eighths + at;
            int length = rhythm[i];
            // Only the sounding length is shortened; `at` still advances by the full rhythm value.
            if (length >= 2 && random.Chance(15)) --length;  // a breath
            // The downbeat of a bar gets velocity 78..85, other notes 68..75.
            notes.push_back({start, length, step, (at == 0 ? 78 : 68) + random.Below(8)});
            at += rhythm[i];
        }
    }
    return notes;
}

// Close voicing of the chord around the middle of the keyboard.
std::vector<int> Voicing(const TuneSpec& spec, const Chord& chord) {
    // Each chord tone is moved by octaves into keys 55..67 and then sorted.
    std::vector<int> keys;
    for (int s : ChordSteps(chord)) {
        int key = KeyOfStep(spec, s);
        while (key < 55) key += 12;
        while (key > 67) key -= 12;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// All at tick 0: controller 7 is channel volume, 10 is pan (bass 64 at centre, pad 50, others 70)
// and 91 is reverb.
void SetUpChannel(MidiTrack& track, int channel, int program, int volume, int reverb) {
    track.Program(0, channel, program);
    track.Control(0, channel, 7, volume);
    track.Control(0, channel, 10, channel == kBass ? 64 : (channel == kPad ? 50 : 70));
    track.Control(0, channel, 91, reverb);
}

// 240 ticks per eighth; Ticks(8) = 1920 is a four-beat bar.
std::uint32_t Ticks(int eighths) { return static_cast<std::uint32_t>(eighths * kEighth); }

}  // namespace

// Bars times beats gives quarter notes, and tempo is quarter notes per minute. For example, 32
// bars of four beats at 120 give 64 seconds. A form letter with no section is rejected by at().
double TuneSeconds(const TuneSpec& spec) {
    int bars = 0;
    for (char letter : spec.form) bars += static_cast<int>(spec.sections.at(letter).bars.size());
    return bars * spec.beats_per_bar * 60.0 / spec.tempo;
}

std::vector<std::uint8_t> ComposeMidi(const TuneSpec& spec) {
    // Checked before any note is made, because KeyOfStep indexes the scale by 0..6.
    if (spec.scale.size() != 7) throw std::invalid_argument(spec.title + ": a scale has seven steps");
    if (spec.beats_per_bar != 3 && spec.beats_per_bar != 4) throw std::invalid_argument(spec.title + ": 3 or 4 beats a bar");
    Random random(spec.seed);

    MidiTrack conductor(spec.title);
    conductor.Tempo(0, spec.tempo);
    conductor.TimeSignature(0, spec.beats_per_bar);
    MidiTrack lead("Lead"), pad("Pad"), arpeggio("Accompaniment"), bass("Bass"), drums("Drums");
    SetUpChannel(lead, kLead, spec.lead, 92, 50);
    SetUpChannel(lead, kAlternateLead, spec.alternate_lead, 88, 50);
    SetUpChannel(pad, kPad, spec.pad, 58, 70);
    SetUpChannel(arpeggio, kArpeggio, spec.arpeggio, 70, 45);
    SetUpChannel(bass, kBass, spec.bass, 86, 25);
    drums.Control(0, kDrums, 7, 62);
    drums.Control(0, kDrums, 91, 35);

    // Each section letter keeps its melody, so a repeated section is heard again.
    std::map<char, std::vector<MelodyNote>> melodies;
    const int bar_eighths = 2 * spec.beats_per_bar;
    int section_start = 0;  // in eighths
    for (std::size_t index = 0; index < spec.form.size(); ++index) {
        const char letter = spec.form[index];
        const Section& section = spec.sections.at(letter);
        // A melody is composed at the first appearance of its letter, so it uses the draws at that
        // point in the sequence.
        if (section.melody && !melodies.contains(letter)) melodies[letter] = ComposeMelody(spec, section, random);

        if (section.melody) {
            const int channel = section.alternate_lead ? kAlternateLead : kLead;
            for (const MelodyNote& n : melodies[letter]) {
                // Each note is 20 ticks shorter than its slot, so repeated keys are heard
                // separately.
                lead.Note(Ticks(section_start + n.start), Ticks(n.length) - 20, channel, KeyOfStep(spec, n.step), n.velocity);
            }
        }
        for (std::size_t b = 0; b < section.bars.size(); ++b) {
            const Chord& chord = section.bars[b];
            const int bar_start = section_start + static_cast<int>(b) * bar_eighths;
            const std::uint32_t bar_tick = Ticks(bar_start);
            const std::uint32_t bar_length = Ticks(bar_eighths);

            for (int key : Voicing(spec, chord)) pad.Note(bar_tick, bar_length - 10, kPad, key, 52);

            // Broken chord in eighths, climbing and falling back.
            const std::vector<int> steps = ChordSteps(chord);
            // Index 3 is the seventh when the chord has one, otherwise the root an octave up
            // (steps[0] + 7).
            const std::vector<int> order = {0, 1, 2, 3, 2, 1, 0, 2};
            for (int e = 0; e < bar_eighths; ++e) {
                const int pick = order[static_cast<std::size_t>(e) % order.size()];
                const int s = pick < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(pick)] : steps[0] + 7;
                int key = KeyOfStep(spec, s);
                while (key < 60) key += 12;
                while (key > 76) key -= 12;
                // Each arpeggio note lasts 210 ticks, and the first eighth of the bar is a little
                // louder.
                arpeggio.Note(bar_tick + Ticks(e), Ticks(1) - 30, kArpeggio, key, (e == 0 ? 62 : 50) + random.Below(6));
            }

            // The root goes into keys 36..47. The fifth keeps the interval the scale gives between
            // degree and degree + 4, which is not always seven semitones.
            int root = KeyOfStep(spec, chord.degree);
            while (root >= 48) root -= 12;
            while (root < 36) root += 12;
            const int fifth = KeyOfStep(spec, chord.degree + 4) - KeyOfStep(spec, chord.degree) + root;
            // In four beats: root for three eighths, root for one, fifth for four, filling 8. In
            // three beats: root for four and fifth for two, filling 6.
            if (spec.beats_per_bar == 4) {
                bass.Note(bar_tick, Ticks(3) - 20, kBass, root, 84);
                bass.Note(bar_tick + Ticks(3), Ticks(1) - 20, kBass, root, 66);
                bass.Note(bar_tick + Ticks(4), Ticks(4) - 20, kBass, fifth, 76);
            } else {
                bass.Note(bar_tick, Ticks(4) - 20, kBass, root, 84);
                bass.Note(bar_tick + Ticks(4), Ticks(2) - 20, kBass, fifth, 70);
            }

            // Hats sound on even eighths and the shaker on odd ones. The kick is on the downbeat,
            // with a side stick on eighth 4 in four beats or eighth 2 in three.
            if (section.drums) {
                for (int e = 0; e < bar_eighths; ++e) {
                    drums.Note(bar_tick + Ticks(e), 60, kDrums, e % 2 == 0 ? kClosedHat : kShaker, (e % 2 == 0 ? 40 : 28) + random.Below(6));
                }
                drums.Note(bar_tick, 60, kDrums, kKick, 70);
                drums.Note(bar_tick + Ticks(spec.beats_per_bar == 4 ? 4 : 2), 60, kDrums, kSideStick, 48);
            }
        }
        // After the last section this is the whole tune in eighths, and it is passed to EncodeMidi
        // as the end.
        section_start += static_cast<int>(section.bars.size()) * bar_eighths;
    }
    // The conductor track with tempo and time signature comes first, then the instrument tracks.
    return EncodeMidi({conductor, lead, pad, arpeggio, bass, drums}, kTicksPerQuarter, Ticks(section_start));
}

}  // namespace quendle::music
