#pragma once
// What the play controller needs from the window: questions, sounds, the
// redrawing of the board and the state of the tool-bar buttons. The window
// implements it; tests pass a recording fake.

#include <string>

#include "play/move_effects.h"

namespace quendle {

class GameView : public MoveEffects {
public:
    // The message dialog: a table message, or number 10/11 with a text
    // (UTF-8). True when the answer was Yes.
    virtual bool Ask(int number) = 0;
    virtual bool AskText(int number, const std::string& text) = 0;

    virtual void PlaySound(int number) = 0;
    virtual int LanguageIndex() const = 0;

    // A level was loaded: set up and draw the board, caption, digits, buttons.
    // With levelChanged the pieces are new and their pictures must be made anew.
    virtual void LevelLoaded(bool levelChanged) = 0;
    // The board was put back by undo; with terrainChanged the board picture
    // must be rebuilt (water came back under a block).
    virtual void BoardRestored(bool terrainChanged) = 0;
    // Enabled states or the move record changed.
    virtual void ButtonsChanged() = 0;
    // A level could not be loaded; the board stays as it was.
    virtual void ShowLoadError(const std::string& message) = 0;

    // A refused move: the figure turns to the direction and the refusal sounds.
    virtual void RefuseFeedback(int direction) = 0;
    // Another figure became current; newFirst draws the new one first.
    virtual void SelectionChanged(int previousFigure, int newFigure, bool newFirst) = 0;

    // A box was marked for a move by mouse, or the mark was dropped.
    virtual void MarkChanged() {}

    // The player kept a solution: store the move record as a film.
    virtual bool SaveFilm() = 0;  // true when the film was written
};

}  // namespace quendle
