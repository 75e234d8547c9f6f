#include "play/film_replay.h"

#include "play/move_letters.h"

namespace quendle {

bool FilmReplay::Start(PlayController& game, std::string letters) {
    Board& board = game.board();
    board.PlayState = kLevelStarted;
    if (!game.StartLevel(false)) return false;
    text_ = std::move(letters);
    position_ = 1;
    busy_ = false;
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
    if (board.PlayState != kReplayRunning || busy_) return false;
    // An empty film has no first letter: it simply ends.
    if (position_ <= text_.size()) {
        const char letter = text_[position_ - 1];
        struct BusyWhile {
            bool& flag;
            explicit BusyWhile(bool& f) : flag(f) { flag = true; }
            ~BusyWhile() { flag = false; }
        } busy(busy_);
        if (letter == 'C')
            game.NextCursor();
        else if (const std::optional<Direction> direction = DirectionOfLetter(letter))
            game.Rules().Move(*direction);
    }
    ++position_;
    if (position_ > text_.size() && board.PlayState == kReplayRunning) board.PlayState = kFinished;
    return true;
}

}  // namespace quendle
