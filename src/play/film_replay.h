#pragma once
// Watching a solution: the level is loaded anew and the letters run one per
// timer tick, through the same moves as the keyboard's but without the move
// record, the undo snapshots and the feedback of a refused move.

#include <algorithm>
#include <string>

#include "play/play_controller.h"

namespace quendle {

class FilmReplay {
public:
    // Loads the level at its start and makes `letters` the running replay
    // (PlayState 3). False, with nothing started, when the level cannot load.
    // `name` says which film runs, for the sign shown meanwhile. Every film
    // starts unpaused at the usual pace.
    bool Start(PlayController& game, std::string letters, std::string name = {});

    // Ends a running replay by loading the level anew at its start.
    void Stop(PlayController& game);

    // One timer tick: executes the next letter when a replay runs and no
    // letter is still being executed (a message shown by the last move runs
    // its own event loop, in which the timer keeps ticking). The replay is
    // finished (PlayState 2) after its last letter. True when a letter ran.
    bool Step(PlayController& game);

    // One tick of the 10-millisecond timer at the player's pace: a paused
    // replay waits, a slow one lets ticks pass between letters, the fastest
    // runs several letters per tick. True when a letter ran.
    bool Tick(PlayController& game);
    // While paused: the next letter at once.
    bool StepPaused(PlayController& game);

    void TogglePause() { paused_ = !paused_; }
    bool Paused() const { return paused_; }
    // Paces from 0 (slowest) to kFastestPace; kDesignPace is one letter per tick.
    static constexpr int kDesignPace = 3;
    static constexpr int kFastestPace = 5;
    void Faster() { pace_ = std::min(pace_ + 1, kFastestPace); }
    void Slower() { pace_ = std::max(pace_ - 1, 0); }
    int Pace() const { return pace_; }
    // Above the design's pace the moves show without the pauses between frames.
    bool QuickMoves() const { return pace_ > kDesignPace; }

    bool Running(const PlayController& game) const;
    const std::string& Name() const { return name_; }
    bool Busy() const { return busy_; }
    const std::string& Text() const { return text_; }
    // 1-based position of the next letter.
    std::size_t Position() const { return position_; }

private:
    std::string text_;
    std::string name_;
    std::size_t position_ = 1;
    bool busy_ = false;
    bool paused_ = false;
    int pace_ = kDesignPace;
    int waited_ = 0;  // ticks since the last letter
};

}  // namespace quendle
