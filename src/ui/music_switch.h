#pragma once
// What the options dialog needs of the music: whether there is any, the file
// that plays, and the button that switches it off or on with the next file.

#include <string>

namespace quendle {

class MusicSwitch {
public:
    virtual ~MusicSwitch() = default;

    // A MIDI file was found beside the game at start.
    virtual bool MusicAvailable() const = 0;
    // The current file's name without its folder ("theme.mid").
    virtual std::string CurrentFileName() const = 0;
    // The music button: on -> off; off -> on with the next file (after the
    // last one the first again). Returns the new on/off state.
    virtual bool CycleMusic(bool musicOn) = 0;
};

// Stands in while the game plays no music: nothing is available and the
// switch stays off.
class NoMusic final : public MusicSwitch {
public:
    bool MusicAvailable() const override { return false; }
    std::string CurrentFileName() const override { return {}; }
    bool CycleMusic(bool) override { return false; }
};

}  // namespace quendle
