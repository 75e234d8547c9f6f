// The background tunes as the build writes them: well-formed Standard MIDI
// Files that a player can loop for minutes without a hanging note.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tunes.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Reads the whole file. A file that cannot be opened gives no bytes, and Parse then reports a
// missing header.
Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sums up one track as ParseTrack counts it: the tick of its end-of-track event, its tempos and
// time signature, its note-ons, any note-offs without a matching note, and notes still sounding at
// the end.
struct Track {
    std::uint32_t end_tick = 0;
    bool ends_with_end_of_track = false;
    std::map<std::uint32_t, std::uint32_t> tempos;  // tick -> microseconds per quarter
    int beats_per_bar = 0;
    int notes = 0;
    int unmatched_note_offs = 0;
    int hanging_notes = 0;
    std::set<int> channels_with_notes;
    // Channels that received a program change before their first note in this track.
    std::set<int> channels_with_program_first;
};

struct Song {
    int format = -1;
    int division = 0;
    std::vector<Track> tracks;
};

// Reads bytes from `at` up to `end` of one track only. Any read past the track end throws, and
// Parse catches it and reports it for that track.
class Reader {
public:
    Reader(const Bytes& bytes, std::size_t at, std::size_t end) : b_(bytes), at_(at), end_(end) {}
    bool AtEnd() const { return at_ >= end_; }
    std::uint8_t Byte() {
        if (at_ >= end_) throw std::runtime_error("event runs past the end of its track");
        return b_[at_++];
    }
    // Seven bits per byte, with the high bit set while more bytes follow: bytes 0x81 0x00 give 1,
    // then (1 << 7) | 0 = 128. A fifth byte is an error.
    std::uint32_t VariableLength() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t c = Byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    void Skip(std::uint32_t n) {
        for (std::uint32_t i = 0; i < n; ++i) Byte();
    }

private:
    const Bytes& b_;
    std::size_t at_, end_;
};

// Reads n bytes starting at `at` as one unsigned big-endian number; b.at throws if they run past
// the vector.
std::uint32_t BigEndian(const Bytes& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

Track ParseTrack(const Bytes& b, std::size_t at, std::size_t end) {
    Track t;
    Reader r(b, at, end);
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    // Count of sounding notes for each (channel, note) pair: each note-on adds one and each
    // matching note-off takes one away.
    std::map<std::pair<int, int>, int> sounding;
    while (!r.AtEnd()) {
        // Once end-of-track has been seen, any further event is a failure.
        EXPECT_FALSE(t.ends_with_end_of_track) << "events after end-of-track";
        // Delta times add up to the absolute tick of each event.
        tick += r.VariableLength();
        std::uint8_t first = r.Byte();
        if (first == 0xFF) {
            const std::uint8_t type = r.Byte();
            const std::uint32_t length = r.VariableLength();
            // Type 0x2F ends the track. 0x51 with three bytes sets microseconds per quarter, and
            // 0x58 with four bytes is the time signature, whose first byte is beats per bar. Other
            // meta events are skipped by their length.
            if (type == 0x2F) {
                EXPECT_EQ(length, 0u);
                t.ends_with_end_of_track = true;
                t.end_tick = tick;
            } else if (type == 0x51 && length == 3) {
                t.tempos[tick] = (static_cast<std::uint32_t>(r.Byte()) << 16) | (static_cast<std::uint32_t>(r.Byte()) << 8);
                t.tempos[tick] |= r.Byte();
                continue;
            } else if (type == 0x58 && length == 4) {
                t.beats_per_bar = r.Byte();
                r.Skip(3);
                continue;
            }
            r.Skip(length);
            continue;
        }
        // System-exclusive events carry their own length and are skipped whole.
        if (first == 0xF0 || first == 0xF7) {
            r.Skip(r.VariableLength());
            continue;
        }
        std::uint8_t data1;
        // A byte with the high bit set is a new status. Otherwise running status repeats the
        // previous status, and this byte is already the first data byte.
        if (first & 0x80) {
            status = first;
            data1 = r.Byte();
        } else {
            EXPECT_NE(status, 0) << "running status without a status byte";
            data1 = first;
        }
        const int kind = status & 0xF0, channel = status & 0x0F;
        EXPECT_LT(data1, 0x80);
        // Program change and channel pressure carry a single data byte.
        if (kind == 0xC0 || kind == 0xD0) {
            if (kind == 0xC0 && !t.channels_with_notes.contains(channel)) t.channels_with_program_first.insert(channel);
            continue;
        }
        const std::uint8_t data2 = r.Byte();
        EXPECT_LT(data2, 0x80);
        // A note-on with velocity 0 counts as a note-off. A note-off with nothing sounding is
        // counted as unmatched instead of driving the count below zero.
        if (kind == 0x90 && data2 > 0) {
            ++t.notes;
            t.channels_with_notes.insert(channel);
            ++sounding[{channel, data1}];
        } else if (kind == 0x80 || kind == 0x90) {
            auto& count = sounding[{channel, data1}];
            if (count == 0) ++t.unmatched_note_offs; else --count;
        }
    }
    for (const auto& [key, count] : sounding) t.hanging_notes += count;
    return t;
}

Song Parse(const Bytes& b) {
    Song s;
    // The header chunk must be "MThd" with length 6. Format, track count and division follow as
    // 16-bit numbers.
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || BigEndian(b, 4, 4) != 6) {
        ADD_FAILURE() << "no MThd header of length 6";
        return s;
    }
    s.format = static_cast<int>(BigEndian(b, 8, 2));
    const auto count = BigEndian(b, 10, 2);
    s.division = static_cast<int>(BigEndian(b, 12, 2));
    std::size_t at = 14;
    // Walks chunks made of an 8-byte head plus a body. A track longer than the file is flagged and
    // then read only up to the end of the file.
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::size_t length = BigEndian(b, at + 4, 4);
        EXPECT_EQ(id, "MTrk");
        EXPECT_LE(at + 8 + length, b.size()) << "track runs past the end of the file";
        try {
            s.tracks.push_back(ParseTrack(b, at + 8, std::min(b.size(), at + 8 + length)));
        } catch (const std::exception& e) {
            // A failed track is not added, so the track count check below also fails.
            ADD_FAILURE() << "track " << s.tracks.size() << ": " << e.what();
        }
        at += 8 + length;
    }
    EXPECT_EQ(at, b.size()) << "bytes after the last track";
    EXPECT_EQ(s.tracks.size(), count);
    return s;
}

// Seconds from the start to `end`, following the tempo changes.
double Seconds(const std::map<std::uint32_t, std::uint32_t>& tempos, int division, std::uint32_t end) {
    double seconds = 0;
    // Until the first tempo event the tempo is 500000 microseconds per quarter. With division 480
    // and no tempo events, end tick 960 gives 960 * 500000 / 1e6 / 480 = 1 second.
    std::uint32_t tick = 0, tempo = 500000;  // the default: 120 quarters a minute
    for (const auto& [at, micros] : tempos) {
        // Tempo changes at or after `end` do not affect the time up to `end`.
        if (at >= end) break;
        seconds += static_cast<double>(at - tick) * tempo / 1e6 / division;
        tick = at;
        tempo = micros;
    }
    return seconds + static_cast<double>(end - tick) * tempo / 1e6 / division;
}

std::vector<fs::path> TuneFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(QUENDLE_GAME_DIR)) {
        // Only the exact lower-case .mid extension counts, and sorting gives a fixed order.
        if (entry.path().extension() == ".mid") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(MidiFiles, AtLeastThreeTunesLieBesideTheGame) { EXPECT_GE(TuneFiles().size(), 3u); }

TEST(MidiFiles, EachIsAWellFormedLoopableTuneOfSomeMinutes) {
    for (const fs::path& file : TuneFiles()) {
        SCOPED_TRACE(file.filename().string());
        const Song song = Parse(ReadBytes(file));
        ASSERT_TRUE(song.format == 0 || song.format == 1);
        // Division is the divisor in Seconds and part of the bar length below, so a zero would
        // break both.
        ASSERT_GT(song.division, 0) << "ticks per quarter (no SMPTE time)";
        ASSERT_FALSE(song.tracks.empty());
        const Track& conductor = song.tracks.front();
        std::uint32_t end = 0;
        int notes = 0;
        std::set<int> channels;
        for (const Track& t : song.tracks) {
            EXPECT_TRUE(t.ends_with_end_of_track);
            EXPECT_EQ(t.hanging_notes, 0);
            EXPECT_EQ(t.unmatched_note_offs, 0);
            // The song ends at the latest end-of-track of any track.
            end = std::max(end, t.end_tick);
            notes += t.notes;
            for (int c : t.channels_with_notes) {
                channels.insert(c);
                // General MIDI: every melodic channel names its instrument first.
                if (c != 9) {
                    EXPECT_TRUE(t.channels_with_program_first.contains(c)) << "channel " << c;
                }
            }
        }
        // Only the first track's tempos are used; it serves as the conductor track for the whole
        // song.
        const double seconds = Seconds(conductor.tempos, song.division, end);
        EXPECT_GE(seconds, 120.0);
        EXPECT_LE(seconds, 600.0);
        EXPECT_GE(notes, 500);
        EXPECT_GE(channels.size(), 4u) << "melody, harmony and bass at least";
        // A whole number of bars, so the loop keeps the beat.
        ASSERT_GT(conductor.beats_per_bar, 0);
        // With 4 beats per bar and 480 ticks per quarter, a bar is 1920 ticks, so the end tick
        // must be a multiple of 1920.
        EXPECT_EQ(end % static_cast<std::uint32_t>(conductor.beats_per_bar * song.division), 0u);
    }
}

TEST(MidiFiles, BuiltFilesMatchAFreshComposition) {
    for (const auto& tune : quendle::music::Tunes()) {
        SCOPED_TRACE(tune.file);
        const auto composed = quendle::music::ComposeMidi(tune);
        // Composing twice must give the same bytes, and those bytes must equal the file the build
        // placed in the game folder.
        EXPECT_EQ(composed, quendle::music::ComposeMidi(tune)) << "composing is not repeatable";
        EXPECT_EQ(composed, ReadBytes(fs::path(QUENDLE_GAME_DIR) / tune.file));
    }
}

}  // namespace
