#pragma once
// Draws the moves on the play field's canvas as they happen: the pieces glide
// in frames over the board picture while the move's sound plays, a sunk block
// is covered by the new floor, a refused move spins the figure, and another
// figure's selection is shown. Each frame is put on the screen at once and
// followed by a pause that handles no input. What is drawn where comes from
// the plain arithmetic in play/animation_plan.h.

#include <QImage>
#include <QRect>
#include <functional>

#include "level/board.h"
#include "pieces/play_field.h"
#include "play/animation_plan.h"
#include "play/move_effects.h"

namespace quendle {

class MoveAnimator {
public:
    // `show` puts an area of the canvas on the screen now; `playSound` plays
    // a sound number. The field and the board must outlive the animator.
    MoveAnimator(PlayField& field, const Board& board, std::function<void(const QRect&)> show,
                 std::function<void(int)> playSound);

    // Tests switch the pauses off so that moves take no time; the game never does.
    void SetPausesOn(bool on) { pausesOn_ = on; }
    bool PausesOn() const { return pausesOn_; }

    // Before the board changes.
    void Step(const FigureStep& step);
    void BoxPush(const BoxPushEvent& push);
    void BlockPush(const BlockPushEvent& push);
    void TurnstileTurn(const TurnstileTurnEvent& turn);
    // After the board changed: paints the new floor into the board picture
    // and lets it slide over the sunk block.
    void BlockSunk(const BlockSinkEvent& sink);

    // The current figure spins twice on the spot and ends facing `direction`.
    void RefuseFeedback(int direction);
    // The figure that was current is dimmed, the new one lit.
    void SelectionChanged(int previousFigure, int newFigure, bool newFirst);

private:
    using DrawPieces = std::function<void(QPainter&, int frame)>;

    bool CanDraw() const;
    QPoint CellOrigin(Cell cell) const;
    QPoint Glided(Cell cell, int direction, int offset) const;
    QRect PixelRect(const CellRect& cells) const;
    // Composes `frames` frames of the plan's region over the board picture and
    // copies the plan's screen cells to the canvas after each.
    void RunFrames(const FramePlan& plan, int frames, const DrawPieces& draw);
    void DrawFigureOnCanvas(int figure, int picture);
    void Wait(int ms) const;

    PlayField& field_;
    const Board& board_;
    std::function<void(const QRect&)> show_;
    std::function<void(int)> playSound_;
    bool pausesOn_ = true;
};

}  // namespace quendle
