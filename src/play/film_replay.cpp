/*
 * Runs a film's letters against the play controller. Start reloads the level and arms the replay.
 * Tick decides, by the two pace tables below, when to call Step, and Step executes one letter
 * through the rules or the controller's figure selection. Whether a replay runs is read only from
 * the board's PlayState, so anything that moves the state away from kReplayRunning ends the
 * replay. busy_ keeps a tick from entering Step again while a letter's move is still being
 * handled.
 */
#include "play/film_replay.h"

#include "play/move_letters.h"

namespace quendle {

namespace {

// Ticks to let pass before each letter, and letters per tick, by pace.
constexpr int kTicksBetween[FilmReplay::kFastestPace + 1] = {60, 25, 8, 0, 0, 0};
constexpr int kLettersPerTick[FilmReplay::kFastestPace + 1] = {1, 1, 1, 1, 1, 5};

}  // namespace

bool FilmReplay::Start(PlayController& game, std::string letters, std::string name) {
    Board& board = game.board();
    // If the load fails, PlayState stays kLevelStarted and the replay fields keep their earlier
    // values.
    board.PlayState = kLevelStarted;
    if (!game.StartLevel(false)) return false;
    text_ = std::move(letters);
    name_ = std::move(name);
    // 1-based, so text_[position_ - 1] is the next letter.
    position_ = 1;
    busy_ = false;
    paused_ = false;
    pace_ = kDesignPace;
    waited_ = 0;
    game.SetStartEnabled(true);
    board.PlayState = kReplayRunning;
    return true;
}

void FilmReplay::Stop(PlayController& game) {
    game.board().PlayState = kLevelStarted;
    game.StartLevel(false);
}

bool FilmReplay::Step(PlayController& game) {
    Board& board = game.board();
    // A call made while a letter is executing is refused, so a nested event loop cannot start the
    // next letter in the middle of the current one.
    if (board.PlayState != kReplayRunning || busy_) return false;
    // An empty film has no first letter: it simply ends.
    if (position_ <= text_.size()) {
        const char letter = text_[position_ - 1];
        // The guard clears busy_ on every exit from the block, an exception from the move
        // included.
        struct BusyWhile {
            bool& flag;
            explicit BusyWhile(bool& f) : flag(f) { flag = true; }
            ~BusyWhile() { flag = false; }
        } busy(busy_);
        // 'C' goes through the controller so the view redraws the selection. Direction letters go
        // straight to the rules, so nothing reaches MoveRecord and a refused move shows no
        // feedback. Any other character is skipped but still uses up its position.
        if (letter == 'C')
            game.NextCursor();
        else if (const std::optional<Direction> direction = DirectionOfLetter(letter))
            game.Rules().Move(*direction);
    }
    ++position_;
    // Only a replay that is still running becomes finished; a state changed by the letter's own
    // move is kept.
    if (position_ > text_.size() && board.PlayState == kReplayRunning) board.PlayState = kFinished;
    return true;
}

}  // namespace quendle

namespace quendle {

bool FilmReplay::Running(const PlayController& game) const {
    return game.board().PlayState == kReplayRunning;
}

bool FilmReplay::Tick(PlayController& game) {
    if (paused_ || !Running(game) || busy_) return false;
    if (waited_ < kTicksBetween[pace_]) {
        ++waited_;
        return false;
    }
    waited_ = 0;
    bool ran = false;
    // Step returns false once the replay has ended or is busy, which cuts the batch short, so pace
    // 5 may run fewer than five letters at the film's end.
    for (int n = 0; n < kLettersPerTick[pace_] && Step(game); ++n) ran = true;
    return ran;
}

bool FilmReplay::StepPaused(PlayController& game) {
    // Ignored unless paused, so the single step cannot run alongside the paced ticks.
    return paused_ && Step(game);
}

}  // namespace quendle
