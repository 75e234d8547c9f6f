#pragma once
// The background music: the MIDI files ("*.mid") beside the game, one played
// at a time and started again whenever it has ended, switched off and on to
// the next file by the options dialog's music button.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "media/audio_device.h"

namespace quendle {

// The "*.mid" files of a folder (the extension in any case), sorted by name.
std::vector<std::filesystem::path> MusicFiles(const std::filesystem::path& folder);

class BackgroundMusic {
public:
    explicit BackgroundMusic(AudioDevice& device) : device_(device) {}

    // At start: opens the first MIDI file of the folder without playing it.
    // The music is available when one was found and (with music on) opened.
    // `musicOn` is the player's setting; with it off nothing is opened yet.
    void Start(const std::filesystem::path& folder, bool musicOn);

    // Once the window is up, and whenever the device tells that the music
    // has ended: music that is on and not playing starts (again) from the
    // beginning.
    void KeepPlaying();

    // The music button: on -> off; off -> on with the next file, after the
    // last one with the first again.
    void Cycle();

    // Silences the music for good without switching it off: the game is ending.
    void Stop() {
        stopped_ = true;
        device_.StopMusic();
    }

    bool Available() const { return available_; }
    bool On() const { return on_; }
    // The current file's name without its folder; empty without music.
    std::string CurrentFileName() const;

private:
    bool OpenCurrent();

    AudioDevice& device_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    std::size_t current_ = 0;
    bool available_ = false;
    bool on_ = true;
    bool stopped_ = false;
};

}  // namespace quendle
