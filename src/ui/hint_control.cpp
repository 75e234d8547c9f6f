/*
 * Connects the play field to the background solver and to the overlay that shows its hints.
 * RequestHint stops any running search and clears the marks. It then checks for lost boxes and
 * only otherwise starts the worker, whose Finished signal comes back to Finished to draw a result
 * or hand on a solution. Position and level changes stop the worker and clear the marks.
 * wholeSolution_ carries the kind of request from RequestHint to the result.
 */
#include "ui/hint_control.h"

#include "ui/messages.h"

namespace quendle {

HintControl::HintControl(QWidget* playField, PlayController& game, std::function<int()> languageIndex, QObject* parent)
    : QObject(parent),
      game_(game),
      languageIndex_(std::move(languageIndex)),
      marks_(new BoardMarks(playField, game.board())) {
    connect(&worker_, &HintWorker::Finished, this, &HintControl::Finished);
}

// The language is asked on every call, so a switch shows up in the next text.
QString HintControl::Text(const char* german, const char* english) const {
    return InLanguage(languageIndex_(), german, english);
}

// True when lost boxes were found and marked; RequestHint then does not start the solver.
bool HintControl::LostNow() {
    std::vector<LostBox> lost = FindLostBoxes(game_.board());
    if (lost.empty()) return false;
    marks_->ShowLostBoxes(std::move(lost));
    marks_->ShowMessage(Text("Diese Stellung ist nicht mehr lösbar. Nimm Züge mit der Rücktaste zurück.",
                             "This position can no longer be solved. Take moves back with Backspace."));
    return true;
}

void HintControl::RequestHint(bool wholeSolution) {
    const Board& board = game_.board();
    // No hint once the level is finished or while a replay runs.
    if (board.PlayState == kFinished || board.PlayState == kReplayRunning) return;
    worker_.Cancel();
    marks_->Clear();
    if (LostNow()) return;
    wholeSolution_ = wholeSolution;
    marks_->SetThinking(true, Text("Denke nach …", "Thinking …"));
    worker_.Start(board, seconds_);
}

void HintControl::PositionChanged() {
    worker_.Cancel();
    marks_->Clear();
    // Lost boxes are only looked for while the state is kMovesMade.
    if (game_.board().PlayState == kMovesMade) LostNow();
}

void HintControl::LevelChanged() {
    worker_.Cancel();
    marks_->Clear();
}

void HintControl::Finished(const Hint& hint) {
    marks_->SetThinking(false, {});
    switch (hint.kind) {
        case Hint::Kind::kNextMoves:
            if (wholeSolution_) {
                emit SolutionReady(hint.solution);
            } else if (hint.letters == "C") {
                marks_->ShowMessage(
                    Text("Nimm zuerst die nächste Figur (Leertaste).", "Take the next figure first (Space)."));
            } else {
                marks_->ShowPath(hint.path, hint.endsWithPush);
            }
            break;
        case Hint::Kind::kLost:
            marks_->ShowMessage(Text("Von hier aus gibt es keine Lösung mehr. Nimm Züge mit der Rücktaste zurück.",
                                     "There is no solution from here. Take moves back with Backspace."));
            break;
        case Hint::Kind::kNotFound:
            marks_->ShowMessage(Text("Ich habe in der Zeit keinen Weg gefunden.", "I found no way in the time."));
            break;
        // Nothing is left on the board for a solved position or a cancelled search.
        case Hint::Kind::kSolved:
        case Hint::Kind::kCancelled:
            marks_->Clear();
            break;
    }
}

}  // namespace quendle
