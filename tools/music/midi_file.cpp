/*
 * Collects MIDI events per track as absolute ticks with a sort key, then writes a format-1 file.
 * In that file each track's events are sorted by tick and key, turned into delta times and closed
 * at a shared end tick. The set-up and note helpers check channels and data bytes and throw
 * std::out_of_range rather than write a bad byte. EncodeMidi reads tracks only through Events(),
 * so every event must be added before it is called.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quendle::music {
namespace {

// Keeps only the low eight bits, with no range check.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

std::uint8_t Data(int value) {
    if (value < 0 || value > 127) throw std::out_of_range("MIDI data byte out of range");
    return static_cast<std::uint8_t>(value);
}

// Joins the event kind in the high nibble with the channel in the low one, e.g. 0x90 with channel
// 2 gives 0x92.
std::uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}

// Writes seven bits per byte, most significant group first, with the top bit set on all but the
// last. For example, 200 splits into groups 0x48 and 0x01 and is written 0x81 0x48. Zero still
// writes one byte, and a 32-bit value needs at most five groups.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Every track starts with a track-name meta event at tick 0, holding the name's bytes after a
// one-byte length.
MidiTrack::MidiTrack(std::string name) {
    std::vector<std::uint8_t> meta = {0xFF, 0x03, Byte(static_cast<int>(name.size()))};
    meta.insert(meta.end(), name.begin(), name.end());
    Add(0, 0, std::move(meta));
}

void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Tempo(std::uint32_t tick, double beats_per_minute) {
    // The tempo meta event stores microseconds per quarter in three big-endian bytes: 80 beats per
    // minute gives 750000.
    const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beats_per_minute));
    Add(tick, 0, {0xFF, 0x51, 0x03, Byte(static_cast<int>(micros >> 16)), Byte(static_cast<int>(micros >> 8)), Byte(static_cast<int>(micros))});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int beats_per_bar) {
    Add(tick, 0, {0xFF, 0x58, 0x04, Data(beats_per_bar), 0x02, 24, 8});  // x/4
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
    Add(tick, 1, {Status(0xC0, channel), Data(program)});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
    Add(tick, 1, {Status(0xB0, channel), Data(controller), Data(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    // A dropped note adds nothing, not even a note-off.
    if (length == 0 || key < 0 || key > 127) return;
    // Velocity is kept at 1 or above, since a note-on with velocity 0 is read as a note-off.
    Add(tick, 3, {Status(0x90, channel), Data(key), Data(std::clamp(velocity, 1, 127))});
    // The note-off sorts before a note-on at the same tick, so a repeated key that ends where the
    // next one begins is released first rather than cutting the new note short.
    Add(tick + length, 2, {Status(0x80, channel), Data(key), 0});
}

std::vector<std::uint8_t> EncodeMidi(const std::vector<MidiTrack>& tracks, int ticks_per_quarter,
                                     std::uint32_t end_tick) {
    // Header chunk: length 6, format 1, track count and ticks per quarter, all big-endian, e.g. 6
    // in four bytes is 00 00 00 06.
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    PutBigEndian(out, 6, 4);
    PutBigEndian(out, 1, 2);
    PutBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBigEndian(out, static_cast<std::uint32_t>(ticks_per_quarter), 2);
    for (const MidiTrack& track : tracks) {
        auto events = track.Events();
        // The stable sort keeps events of equal tick and order in the sequence they were added.
        std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<std::uint8_t> body;
        std::uint32_t now = 0;
        for (const auto& e : events) {
            // Refusing late events keeps end_tick - now below from wrapping round; the sort
            // already keeps each e.tick - now from going negative.
            if (e.tick > end_tick) throw std::logic_error("MIDI event after the end of the tune");
            PutVariableLength(body, e.tick - now);
            now = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        PutVariableLength(body, end_tick - now);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        // The chunk length is known only once the body is complete, which is why the body is built
        // in its own buffer first.
        PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

}  // namespace quendle::music
