#pragma once
// Watching a solution: the level is loaded anew and the letters run one per
// timer tick, through the same moves as the keyboard's but without the move
// record, the undo snapshots and the feedback of a refused move.

#include <string>

#include "play/play_controller.h"

namespace quendle {

class FilmReplay {
public:
    // Loads the level at its start and makes `letters` the running replay
    // (PlayState 3). False, with nothing started, when the level cannot load.
    bool Start(PlayController& game, std::string letters);

    // Ends a running replay by loading the level anew at its start.
    void Stop(PlayController& game);

    // One timer tick: executes the next letter when a replay runs and no
    // letter is still being executed (a message shown by the last move runs
    // its own event loop, in which the timer keeps ticking). The replay is
    // finished (PlayState 2) after its last letter. True when a letter ran.
    bool Step(PlayController& game);

    bool Busy() const { return busy_; }
    const std::string& Text() const { return text_; }
    // 1-based position of the next letter.
    std::size_t Position() const { return position_; }

private:
    std::string text_;
    std::size_t position_ = 1;
    bool busy_ = false;
};

}  // namespace quendle
