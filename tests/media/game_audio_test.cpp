// The sound and music logic on a recording device: which wave a number plays,
// the sound switch, and the music's start, restart and cycle through the
// MIDI files beside the game.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "media/background_music.h"
#include "media/game_sounds.h"
#include "media/late_audio_device.h"
#include "recording_audio_device.h"

namespace quendle::test {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Gives each TempFolder its own directory under the system temp folder, named by process id and a
// per-process counter, and deletes it with all its contents when the object is destroyed.
class TempFolder {
public:
    TempFolder()
        : path_(fs::temp_directory_path() /
                ("quendle-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter_++))) {
        // Clears any leftover directory of the same name from an earlier run before creating it
        // fresh.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // Fills the file with `bytes` copies of 'x', so the size that the recording device logs in a
    // load call identifies which file was read.
    void Write(const std::string& name, std::size_t bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << std::string(bytes, 'x');
    }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

class GameSoundsTest : public testing::Test {
protected:
    void SetUp() override {
        // Wave i gets 100 + i bytes, so "load 3 103" proves that slot 3 received the fourth entry
        // of kSoundFiles.
        for (std::size_t i = 0; i < kSoundFiles.size(); ++i) folder_.Write(std::string(kSoundFiles[i]), 100 + i);
        EXPECT_TRUE(sounds_.Load(folder_.path()).empty());
        // Take empties the recorded calls, so each test sees only the calls it causes and not the
        // loads made here.
        device_.Take();
    }
    TempFolder folder_;
    RecordingAudioDevice device_;
    GameSounds sounds_{device_};
};

TEST_F(GameSoundsTest, LoadsEveryWaveOnceInTheOrderOfItsNumber) {
    RecordingAudioDevice device;
    GameSounds sounds(device);
    EXPECT_TRUE(sounds.Load(folder_.path()).empty());
    EXPECT_EQ(device.calls, (Calls{"load 0 100", "load 1 101", "load 2 102", "load 3 103", "load 4 104", "load 5 105",
                                   "load 6 106", "load 7 107"}));
}

TEST_F(GameSoundsTest, NumberPlaysTheWaveAtItsPlaceInTheListAndZeroStops) {
    // Number n plays wave n - 1: 1 to 8 map to waves 0 to 7, 0 stops the wave, and 9 or -1 lie
    // outside the list and record nothing.
    for (int n = 1; n <= 8; ++n) sounds_.PlaySound(n, true);
    sounds_.PlaySound(0, true);
    EXPECT_EQ(device_.Take(),
              (Calls{"wave 0", "wave 1", "wave 2", "wave 3", "wave 4", "wave 5", "wave 6", "wave 7", "stop wave"}));
    sounds_.PlaySound(9, true);
    sounds_.PlaySound(-1, true);
    EXPECT_TRUE(device_.Take().empty());
}

TEST_F(GameSoundsTest, SoundOffPlaysNothingAndStopsNothing) {
    // With the switch off, even 0 records no stop call.
    for (int n = 0; n <= 8; ++n) sounds_.PlaySound(n, false);
    EXPECT_TRUE(device_.Take().empty());
}

TEST_F(GameSoundsTest, WithoutAnOutputDeviceNothingIsPlayed) {
    device_.waveOutput = false;
    sounds_.PlaySound(2, true);
    sounds_.PlaySound(0, true);
    EXPECT_TRUE(device_.Take().empty());
}

TEST_F(GameSoundsTest, MissingOrUnplayableWaveIsReportedAndStaysSilent) {
    fs::remove(folder_.path() / "turn.wav");
    folder_.Write("sink.wav", 3);  // too short for the device
    fs::remove(folder_.path() / "push.wav");
    // A FIFO opened for reading waits for a writer, so Load has to check the file type and report
    // it instead of reading it.
    ASSERT_EQ(::mkfifo((folder_.path() / "push.wav").c_str(), 0600), 0);  // would block an ordinary read
    RecordingAudioDevice device;
    GameSounds sounds(device);
    const auto problems = sounds.Load(folder_.path());
    // One problem for each damaged file, in the order checked below.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("turn.wav"), std::string::npos);
    EXPECT_NE(problems[1].find("push.wav': not a regular file"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("sink.wav"), std::string::npos);
    device.Take();
    // Of these three numbers only 2 has a loadable wave, so a single "wave 1" is recorded and the
    // other two stay silent.
    sounds.PlaySound(3, true);
    sounds.PlaySound(7, true);
    sounds.PlaySound(2, true);
    EXPECT_EQ(device.Take(), Calls{"wave 1"});
}

class BackgroundMusicTest : public testing::Test {
protected:
    TempFolder folder_;
    RecordingAudioDevice device_;
    BackgroundMusic music_{device_};
};

TEST_F(BackgroundMusicTest, FindsMidiFilesSortedByNameInAnyCase) {
    folder_.Write("c.mid", 10);
    folder_.Write("A.mid", 10);
    folder_.Write("b.MID", 10);
    folder_.Write("notes.txt", 10);
    folder_.Write("mid", 10);
    fs::create_directory(folder_.path() / "folder.mid");
    std::vector<std::string> names;
    // Only regular files whose extension is .mid, in any letter case, count: "mid" without a dot,
    // a text file and a directory named folder.mid are left out. A folder that does not exist
    // gives an empty list.
    for (const fs::path& p : MusicFiles(folder_.path())) names.push_back(p.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"A.mid", "b.MID", "c.mid"}));
    EXPECT_TRUE(MusicFiles(folder_.path() / "nowhere").empty());
}

TEST_F(BackgroundMusicTest, StartOpensTheFirstFileWithoutPlaying) {
    folder_.Write("meadow.mid", 10);
    folder_.Write("harbour.mid", 10);
    // harbour.mid sorts before meadow.mid, so it is the one opened; Start records the open but no
    // play.
    music_.Start(folder_.path(), true);
    EXPECT_TRUE(music_.Available());
    EXPECT_TRUE(music_.On());
    EXPECT_EQ(music_.CurrentFileName(), "harbour.mid");
    EXPECT_EQ(device_.Take(), Calls{"open harbour.mid"});
}

TEST_F(BackgroundMusicTest, MusicStartsWhenAskedAndAgainWhenItEnds) {
    folder_.Write("tune.mid", 10);
    music_.Start(folder_.path(), true);
    // EndTune runs this callback as the device's report that the tune has finished, and
    // KeepPlaying then starts it again.
    device_.SetMusicEnded([this] { music_.KeepPlaying(); });
    device_.Take();
    music_.KeepPlaying();
    EXPECT_EQ(device_.Take(), Calls{"play"});
    music_.KeepPlaying();  // still playing
    EXPECT_TRUE(device_.Take().empty());
    device_.EndTune();
    EXPECT_EQ(device_.Take(), Calls{"play"});
    // Stopped because the game ends: it stays silent.
    music_.Stop();
    // After Stop the end signal leads to no new play; only the stop call made by Stop is recorded.
    device_.EndTune();
    EXPECT_EQ(device_.Take(), Calls{"stop"});
}

TEST_F(BackgroundMusicTest, MusicSwitchedOffOrMissingNeverPlays) {
    folder_.Write("tune.mid", 10);
    music_.Start(folder_.path(), false);
    device_.Take();
    music_.KeepPlaying();
    EXPECT_TRUE(device_.Take().empty());

    RecordingAudioDevice device;
    BackgroundMusic none(device);
    // This folder is never created, so no file is found and the device receives no call at all.
    none.Start(folder_.path() / "empty", true);
    none.KeepPlaying();
    EXPECT_FALSE(none.Available());
    EXPECT_EQ(none.CurrentFileName(), "");
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(BackgroundMusicTest, FileThePlayerCannotOpenLeavesNoMusic) {
    folder_.Write("broken.mid", 10);
    // The recording device now refuses every open, so Start leaves the music unavailable and
    // KeepPlaying stays silent.
    device_.opens = false;
    music_.Start(folder_.path(), true);
    EXPECT_FALSE(music_.Available());
    device_.Take();
    music_.KeepPlaying();
    EXPECT_TRUE(device_.Take().empty());
}

TEST_F(BackgroundMusicTest, ButtonGoesOffThenOnWithTheNextFileAndRoundAgain) {
    folder_.Write("a.mid", 10);
    folder_.Write("b.mid", 10);
    folder_.Write("c.mid", 10);
    music_.Start(folder_.path(), true);
    music_.KeepPlaying();
    device_.Take();
    // Each Cycle alternates. Switching off stops and closes the current file. Switching on opens
    // the next file in name order and plays it, wrapping from c.mid back to a.mid.
    const struct {
        bool on;
        const char* file;
        Calls calls;
    } presses[] = {
        {false, "a.mid", {"stop", "close"}}, {true, "b.mid", {"open b.mid", "play"}},
        {false, "b.mid", {"stop", "close"}}, {true, "c.mid", {"open c.mid", "play"}},
        {false, "c.mid", {"stop", "close"}}, {true, "a.mid", {"open a.mid", "play"}},
    };
    for (const auto& press : presses) {
        music_.Cycle();
        EXPECT_EQ(music_.On(), press.on) << press.file;
        EXPECT_EQ(music_.CurrentFileName(), press.file);
        EXPECT_EQ(device_.Take(), press.calls) << press.file;
    }
}

TEST_F(BackgroundMusicTest, OneFilePressedTwiceComesBackWithTheSameFile) {
    folder_.Write("only.mid", 10);
    music_.Start(folder_.path(), true);
    music_.Cycle();
    EXPECT_FALSE(music_.On());
    // With a single file the next file is the same one, and it plays again.
    music_.Cycle();
    EXPECT_TRUE(music_.On());
    EXPECT_EQ(music_.CurrentFileName(), "only.mid");
    EXPECT_TRUE(device_.playing);
}

TEST_F(BackgroundMusicTest, MusicOffAtStartGoesOnWithTheFileAfterTheFirst) {
    folder_.Write("a.mid", 10);
    folder_.Write("b.mid", 10);
    // Started switched off, the file list is known but nothing is opened; the first Cycle skips
    // the first file and opens b.mid.
    music_.Start(folder_.path(), false);
    // Nothing is opened (no sound font loaded) while the music is off.
    EXPECT_TRUE(music_.Available());
    EXPECT_TRUE(device_.Take().empty());
    music_.Cycle();
    EXPECT_EQ(device_.Take(), (Calls{"open b.mid", "play"}));
    EXPECT_TRUE(music_.On());
    EXPECT_EQ(music_.CurrentFileName(), "b.mid");
}

// The device attached after the first paint: what came before is handed over.
class LateAudioDeviceTest : public testing::Test {
protected:
    // Wave data of n bytes, each of value 7; only the length matters to the recording device.
    static std::vector<std::uint8_t> Bytes(std::size_t n) { return std::vector<std::uint8_t>(n, 7); }
    LateAudioDevice late_;
    RecordingAudioDevice device_;
};

TEST_F(LateAudioDeviceTest, WavesAndTheTuneGoOverAtTheAttachAndNothingSoundsBefore) {
    EXPECT_TRUE(late_.HasWaveOutput());
    EXPECT_TRUE(late_.LoadWave(0, Bytes(10)));
    EXPECT_TRUE(late_.LoadWave(3, Bytes(20)));
    // Slot 16 is refused, while slots 0 and 3 are accepted.
    EXPECT_FALSE(late_.LoadWave(16, Bytes(20)));
    // A wave played before any device is attached is not handed over: only the loads, the open and
    // the play reach the device at Attach.
    late_.PlayWave(0);
    EXPECT_TRUE(late_.OpenMusic("meadow.mid"));
    late_.PlayMusic();
    // Nothing counts as playing until a real device exists, even after PlayMusic.
    EXPECT_FALSE(late_.MusicPlaying());

    EXPECT_TRUE(late_.Attach(device_).empty());
    // Attach replays the kept state in order: loaded waves by slot, then the open tune, then its
    // play.
    EXPECT_EQ(device_.Take(), (Calls{"load 0 10", "load 3 20", "open meadow.mid", "play"}));
    EXPECT_TRUE(late_.MusicPlaying());
    late_.PlayWave(3);
    late_.StopMusic();
    EXPECT_EQ(device_.Take(), (Calls{"wave 3", "stop"}));
}

TEST_F(LateAudioDeviceTest, WhatWasUndoneBeforeTheAttachIsNotHandedOver) {
    // Play followed by Stop leaves only the open to hand over; in the second object, Close leaves
    // nothing at all.
    late_.OpenMusic("a.mid");
    late_.PlayMusic();
    late_.StopMusic();  // opened, not playing
    late_.Attach(device_);
    EXPECT_EQ(device_.Take(), Calls{"open a.mid"});

    LateAudioDevice closed;
    closed.OpenMusic("b.mid");
    closed.PlayMusic();
    closed.CloseMusic();
    RecordingAudioDevice other;
    closed.Attach(other);
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(LateAudioDeviceTest, RefusalsOfTheRealDeviceAreReported) {
    late_.LoadWave(0, Bytes(3));  // the recording device refuses 4 bytes or less
    late_.LoadWave(1, Bytes(30));
    late_.OpenMusic("broken.mid");
    device_.opens = false;
    // Both the 3-byte wave and the refused open come back as problems, while the 30-byte wave
    // loads.
    const std::vector<std::string> problems = late_.Attach(device_);
    EXPECT_EQ(problems.size(), 2u);
    // A second device changes nothing: the first one keeps every call.
    RecordingAudioDevice second;
    // This second Attach is ignored, so PlayWave still goes to device_.
    late_.Attach(second);
    late_.PlayWave(1);
    EXPECT_TRUE(second.calls.empty());
    EXPECT_EQ(device_.Take().back(), "wave 1");
}

TEST_F(LateAudioDeviceTest, ADeviceWithoutOutputGetsNoWaves) {
    late_.LoadWave(0, Bytes(10));
    device_.waveOutput = false;
    // A device without wave output receives no loads, and from then on HasWaveOutput reports
    // false.
    EXPECT_TRUE(late_.Attach(device_).empty());
    EXPECT_FALSE(late_.HasWaveOutput());
    EXPECT_TRUE(device_.Take().empty());
}

}  // namespace
}  // namespace quendle::test
