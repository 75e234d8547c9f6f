/*
 * Finds the MIDI files of a folder and drives one audio device through them. Start picks the first
 * file and, with music on, opens it. KeepPlaying restarts a tune that is on but silent. Cycle
 * switches the music off, or on with the next file. OpenCurrent is the one place a file reaches
 * the device; current_ indexes files_, which Cycle reads again from folder_ after the last file.
 */
#include "media/background_music.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace quendle {
namespace {

bool IsMidiName(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lowercased through unsigned char, since std::tolower on a negative char is undefined; so
    // "TUNE.MID" and "a.Mid" both count.
    std::ranges::transform(ext, ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".mid";
}

}  // namespace

std::vector<std::filesystem::path> MusicFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing or unreadable folder sets error and gives an empty list instead of throwing; an
    // error partway ends the walk with the files found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (IsMidiName(it->path()) && it->is_regular_file(kind)) files.push_back(it->path());
    }
    std::ranges::sort(files, {}, [](const std::filesystem::path& p) { return p.filename().string(); });
    return files;
}

void BackgroundMusic::Start(const std::filesystem::path& folder, bool musicOn) {
    folder_ = folder;
    on_ = musicOn;
    files_ = MusicFiles(folder);
    current_ = 0;
    // Opening a tune loads the sound font (tens of milliseconds and megabytes):
    // with music off that waits until the player switches it on.
    available_ = !files_.empty() && (!musicOn || OpenCurrent());
}

bool BackgroundMusic::OpenCurrent() {
    return current_ < files_.size() && device_.OpenMusic(files_[current_]);
}

void BackgroundMusic::KeepPlaying() {
    // stopped_, set by Stop, keeps the end-of-music call from starting the tune again while the
    // game ends.
    if (available_ && on_ && !stopped_ && !device_.MusicPlaying()) device_.PlayMusic();
}

void BackgroundMusic::Cycle() {
    if (on_) {
        device_.StopMusic();
        device_.CloseMusic();
        on_ = false;
        return;
    }
    if (current_ + 1 < files_.size()) {
        ++current_;
        on_ = true;
    } else {
        // Past the last file the search starts anew, seeing files added since.
        files_ = MusicFiles(folder_);
        current_ = 0;
        on_ = !files_.empty();
    }
    // With files a, b, c, current_ 2 and music off, 2 + 1 < 3 fails, so the folder is read again,
    // current_ becomes 0, and a is opened and played.
    if (on_ && OpenCurrent()) device_.PlayMusic();
}

std::string BackgroundMusic::CurrentFileName() const {
    return current_ < files_.size() ? files_[current_].filename().string() : std::string();
}

}  // namespace quendle
