#pragma once
// Builds Standard MIDI Files (format 1): one track of events per part, each
// event at an absolute tick, encoded with delta times on output.

#include <cstdint>
#include <string>
#include <vector>

namespace quendle::music {

class MidiTrack {
public:
    explicit MidiTrack(std::string name);

    void Tempo(std::uint32_t tick, double beats_per_minute);
    void TimeSignature(std::uint32_t tick, int beats_per_bar);
    void Program(std::uint32_t tick, int channel, int program);
    void Control(std::uint32_t tick, int channel, int controller, int value);
    // A note from `tick` for `length` ticks; a zero length or a key outside
    // 0 .. 127 is left out.
    void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    struct Event {
        std::uint32_t tick;
        int order;  // at equal ticks: meta and set-up first, note-offs before note-ons
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Event>& Events() const { return events_; }

private:
    void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
    std::vector<Event> events_;
};

// The whole file; every track ends at `end_tick` with its end-of-track event,
// so the tune is exactly a whole number of bars long and loops without a gap.
std::vector<std::uint8_t> EncodeMidi(const std::vector<MidiTrack>& tracks, int ticks_per_quarter,
                                     std::uint32_t end_tick);

}  // namespace quendle::music
