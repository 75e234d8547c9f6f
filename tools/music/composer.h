#pragma once
// Composes a calm background tune from a small description: a key, a scale,
// sections of eight bars with one chord each, a form and the instruments.
// Melodies are drawn from the scale by simple rules (chord tones on strong
// beats, steps between them, phrases of four bars answered by four more), so
// a seed gives the same tune every time.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quendle::music {

// A chord as the scale degree of its root, 0 = tonic .. 6, stacked in thirds
// of the scale; `seventh` adds the fourth note.
struct Chord {
    int degree;
    bool seventh = false;
};

struct Section {
    std::vector<Chord> bars;  // one chord per bar
    bool melody = true;
    bool drums = true;
    bool alternate_lead = false;  // the second lead instrument plays the tune
};

struct TuneSpec {
    std::string title;
    std::string file;
    double tempo = 80;        // quarter notes per minute
    int beats_per_bar = 4;    // quarters: 3 or 4
    int tonic = 60;           // MIDI key of the tonic, middle octave
    std::vector<int> scale;   // seven steps in semitones from the tonic
    std::map<char, Section> sections;
    std::string form;         // section letters in playing order
    int lead = 0, alternate_lead = 0, pad = 48, arpeggio = 0, bass = 32;  // General MIDI programs, 0-based
    std::uint64_t seed = 1;
};

std::vector<std::uint8_t> ComposeMidi(const TuneSpec& spec);

// Playing time of the composed tune in seconds.
double TuneSeconds(const TuneSpec& spec);

}  // namespace quendle::music
