/*
 * Describes the game's three background tunes as TuneSpec values, each built by its own function,
 * and hands them out through Tunes(). Each section lists eight chords, one per bar, as scale
 * degrees. Each form string uses only letters defined in that tune's sections. ComposeMidi turns a
 * spec into the file, so changing a seed, chord or letter here changes what is written.
 */
#include "tunes.h"

namespace quendle::music {
namespace {

// Semitone steps from the tonic for the seven degrees. Dorian differs from major only at the third
// and seventh degrees: 3 and 10 against 4 and 11.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};

// General MIDI programs, 0-based.
enum Program {
    kAcousticGrand = 0, kElectricPiano = 4, kCelesta = 8, kVibraphone = 11, kMarimba = 12,
    kNylonGuitar = 24, kAcousticBass = 32, kFingeredBass = 33, kStrings = 48, kSlowStrings = 49,
    kOrchestralHarp = 46, kOboe = 68, kClarinet = 71, kFlute = 73, kRecorder = 74, kWarmPad = 89,
};

TuneSpec Meadow() {
    TuneSpec t;
    t.title = "Meadow";
    t.file = "meadow.mid";
    t.tempo = 88;
    t.beats_per_bar = 4;
    t.tonic = 65;  // F
    t.scale = kMajor;
    // The fields are bars, melody, drums and alternate_lead, in that order; {1, true} is degree 1
    // with its seventh added. With tonic 65 and kMajor, degree 5 has its root at 65 + 9 = 74.
    t.sections['A'] = {{{0}, {5}, {3}, {4}, {0}, {5}, {1, true}, {4, true}}, true, true, false};
    t.sections['B'] = {{{3}, {4}, {2}, {5}, {1}, {4}, {3}, {4, true}}, true, true, true};
    // Melody and drums are both switched off in this section.
    t.sections['C'] = {{{5}, {3}, {0}, {4}, {5}, {3}, {1}, {4, true}}, false, false, false};
    t.sections['D'] = {{{0}, {5}, {3}, {4}, {3}, {4}, {4, true}, {0}}, true, true, false};
    t.form = "AABACBAD";
    t.lead = kFlute;
    t.alternate_lead = kClarinet;
    t.pad = kStrings;
    t.arpeggio = kNylonGuitar;
    t.bass = kAcousticBass;
    t.seed = 11;
    return t;
}

TuneSpec Harbour() {
    TuneSpec t;
    t.title = "Harbour";
    t.file = "harbour.mid";
    t.tempo = 112;
    // Three beats per bar, so each eight-bar section holds 24 quarters instead of 32.
    t.beats_per_bar = 3;
    t.tonic = 62;  // D
    t.scale = kDorian;
    t.sections['A'] = {{{0}, {3}, {0}, {4}, {0}, {3}, {6}, {0}}, true, true, false};
    t.sections['B'] = {{{2}, {6}, {3}, {0}, {2}, {6}, {3}, {4}}, true, true, true};
    t.sections['C'] = {{{3}, {0}, {3}, {6}, {2}, {5}, {3}, {4, true}}, false, true, false};
    t.sections['D'] = {{{0}, {3}, {6}, {0}, {3}, {4}, {6}, {0}}, true, false, true};
    t.form = "AABACABDAB";
    t.lead = kVibraphone;
    t.alternate_lead = kOboe;
    t.pad = kWarmPad;
    t.arpeggio = kOrchestralHarp;
    t.bass = kFingeredBass;
    t.seed = 23;
    return t;
}

TuneSpec Lanterns() {
    TuneSpec t;
    t.title = "Lanterns";
    t.file = "lanterns.mid";
    t.tempo = 76;
    t.beats_per_bar = 4;
    t.tonic = 67;  // G
    t.scale = kMajor;
    t.sections['A'] = {{{0, true}, {3, true}, {5}, {4}, {0, true}, {3, true}, {1, true}, {4, true}}, true, false, false};
    t.sections['B'] = {{{5}, {2}, {3}, {0}, {5}, {2}, {1, true}, {4}}, true, true, true};
    t.sections['C'] = {{{3, true}, {4}, {2, true}, {5}, {3, true}, {4}, {0}, {4, true}}, false, true, false};
    // Lanterns defines no section D, and its form never asks for one.
    t.form = "AABACAB";
    t.lead = kElectricPiano;
    t.alternate_lead = kRecorder;
    t.pad = kSlowStrings;
    t.arpeggio = kMarimba;
    t.bass = kAcousticBass;
    t.seed = 37;
    return t;
}

}  // namespace

const std::vector<TuneSpec>& Tunes() {
    // Built once, on the first call, and kept for the rest of the run; this order is the order in
    // which main writes the files.
    static const std::vector<TuneSpec> tunes = {Meadow(), Harbour(), Lanterns()};
    return tunes;
}

}  // namespace quendle::music
