/*
 * Plays each move as an animation on the play field's canvas. Each move method plays its sound
 * first and returns if nothing can be drawn. Otherwise it hands RunFrames a plan of cells and a
 * callback that places the pieces for one frame. RunFrames builds every frame off screen from the
 * board picture plus the pieces, copies the planned cells onto the canvas, has show_ put them on
 * screen and then waits. A sinking block is drawn straight onto the canvas, and refusals and
 * selection changes redraw single figures where they stand.
 */
#include "ui/move_animator.h"

#include <QPainter>
#include <utility>

#include "pieces/cursor.h"
#include "ui/frame_pause.h"

namespace quendle {

// DrawFigureOnCanvas hands figure picture numbers to DrawCursor, which expects cursor picture
// numbers, so the dimmed and current numbers must agree between the two.
static_assert(kFigurePictureDimmed == kCursorPictureDimmed && kFigurePictureCurrent == kCursorPictureCurrent);

namespace {

// Sound numbers passed to playSound_, one for each kind of event below.
constexpr int kSoundStep = 2;
constexpr int kSoundTurn = 3;
constexpr int kSoundPush = 4;
constexpr int kSoundPushOntoDestination = 5;
constexpr int kSoundBlock = 6;
constexpr int kSoundSink = 7;
constexpr int kSoundRefused = 8;

}  // namespace

MoveAnimator::MoveAnimator(PlayField& field, const Board& board, std::function<void(const QRect&)> show,
                           std::function<void(int)> playSound)
    : field_(field), board_(board), show_(std::move(show)), playSound_(std::move(playSound)) {}

// Frames copy the same rectangles between the board picture and the canvas, so the two must match
// in size, and the cell size must be positive. The sound has already played when this check fails.
bool MoveAnimator::CanDraw() const {
    const QImage& canvas = field_.Canvas();
    return board_.CellSize > 0 && !canvas.isNull() && canvas.size() == field_.BoardBitmap().size();
}

// Top-left pixel of a cell. With BoardLeft 10, BoardTop 20 and CellSize 32, row 2 column 3 starts
// at (10+3*32, 20+2*32) = (106, 84).
QPoint MoveAnimator::CellOrigin(Cell cell) const {
    return {board_.BoardLeft + cell.col * board_.CellSize, board_.BoardTop + cell.row * board_.CellSize};
}

// The direction, passed through Turned with 0, indexes the step tables. With a column step of 1
// and a row step of 0, an offset of 16 lands 16 pixels right of the cell's origin.
QPoint MoveAnimator::Glided(Cell cell, int direction, int offset) const {
    const int d = Turned(direction, 0);
    return CellOrigin(cell) + QPoint(kDirCol[d] * offset, kDirRow[d] * offset);
}

QRect MoveAnimator::PixelRect(const CellRect& cells) const {
    return {CellOrigin({cells.row, cells.col}), QSize(cells.width * board_.CellSize, cells.height * board_.CellSize)};
}

// With pauses off, every wait becomes Pause(0).
void MoveAnimator::Wait(int ms) const {
    Pause(pausesOn_ ? ms : 0);
}

void MoveAnimator::RunFrames(const FramePlan& plan, int frames, const DrawPieces& draw) {
    const QRect region = PixelRect(plan.region);
    QImage offscreen(region.size(), QImage::Format_RGB32);
    // A null image here (an empty region or a failed allocation) means the move shows no frames at
    // all.
    if (offscreen.isNull()) return;
    QRect shown;
    // The union of all copied cells, clipped to the canvas, is the one area that show_ refreshes
    // after each frame.
    for (const CellRect& copy : plan.screenCopies) shown |= PixelRect(copy);
    shown &= field_.Canvas().rect();

    for (int frame = 0; frame < frames; ++frame) {
        // The black stays wherever the region reaches past the board picture.
        offscreen.fill(Qt::black);
        {
            QPainter painter(&offscreen);
            // Source mode copies the board pixels as they are; SourceOver then lets the pieces'
            // transparent parts show the board beneath them.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), field_.BoardBitmap(), region);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // The callbacks draw in canvas coordinates, and the translation moves their output
            // into the offscreen image.
            painter.translate(-region.topLeft());
            draw(painter, frame);
        }
        {
            // This painter is scoped so that it has finished drawing onto the canvas before show_
            // reads from it.
            QPainter screen(&field_.Canvas());
            screen.setCompositionMode(QPainter::CompositionMode_Source);
            for (const CellRect& copy : plan.screenCopies) {
                const QRect target = PixelRect(copy);
                // Each screen cell is cut from the frame at the same place, shifted by the
                // region's origin.
                screen.drawImage(target.topLeft(), offscreen, target.translated(-region.topLeft()));
            }
        }
        show_(shown);
        Wait(kFramePauseMs);
    }
}

void MoveAnimator::Step(const FigureStep& step) {
    playSound_(kSoundStep);
    if (!CanDraw()) return;
    // One frame per offset: in frame f the figure sits offsets[f] pixels from its starting cell
    // along its direction.
    const std::vector<int> offsets = LinearOffsets(board_.CellSize);
    RunFrames(StepFrames(step), static_cast<int>(offsets.size()), [&](QPainter& p, int frame) {
        const QPoint figure = Glided(step.from, step.direction, offsets[frame]);
        field_.DrawCursor(p, step.figure, figure.x(), figure.y(), step.direction);
    });
}

void MoveAnimator::BoxPush(const BoxPushEvent& push) {
    playSound_(push.ontoDestination ? kSoundPushOntoDestination : kSoundPush);
    if (!CanDraw()) return;
    const std::vector<int> offsets = LinearOffsets(board_.CellSize);
    const int frames = static_cast<int>(offsets.size());
    const int d = push.figure.direction;
    RunFrames(BoxPushFrames(push), frames, [&](QPainter& p, int frame) {
        const QPoint figure = Glided(push.figure.from, d, offsets[frame]);
        field_.DrawCursor(p, push.figure.figure, figure.x(), figure.y(), d);
        // The mark appears only once the box has arrived.
        const QPoint box = Glided(push.from, d, offsets[frame]);
        // The destination mark is drawn only in the final frame, once the box has reached its
        // cell.
        field_.DrawBox(p, push.box, box.x(), box.y(), push.ontoDestination && frame == frames - 1);
    });
}

void MoveAnimator::BlockPush(const BlockPushEvent& push) {
    playSound_(kSoundBlock);
    if (!CanDraw()) return;
    const std::vector<int> offsets = LinearOffsets(board_.CellSize);
    const int d = push.figure.direction;
    RunFrames(BlockPushFrames(push), static_cast<int>(offsets.size()), [&](QPainter& p, int frame) {
        const QPoint figure = Glided(push.figure.from, d, offsets[frame]);
        field_.DrawCursor(p, push.figure.figure, figure.x(), figure.y(), d);
        const QPoint block = Glided({push.row, push.col}, d, offsets[frame]);
        field_.DrawBlock(p, push.block, block.x(), block.y());
    });
}

void MoveAnimator::TurnstileTurn(const TurnstileTurnEvent& turn) {
    playSound_(kSoundTurn);
    if (!CanDraw()) return;
    const auto offsets = TurnstileOffsets(board_.CellSize);
    // TurnstileFrame is given frame + 1 together with this count, which selects the turnstile
    // picture for each animation frame.
    const int frameCount = field_.TurnstileFrameCount(board_, turn.turnstile);
    const int d = turn.figure.direction;
    const QPoint centre = CellOrigin(turn.centre);
    RunFrames(TurnstileTurnFrames(turn), kTurnstileFrames, [&](QPainter& p, int frame) {
        const QPoint figure = Glided(turn.figure.from, d, TurnstileFigureOffset(turn.riding, offsets[frame]));
        field_.DrawCursor(p, turn.figure.figure, figure.x(), figure.y(), d);
        field_.DrawTurnstile(p, board_, turn.turnstile, centre.x(), centre.y(),
                             TurnstileFrame(turn.orientationBefore, turn.turn, frame + 1, frameCount));
    });
}

void MoveAnimator::BlockSunk(const BlockSinkEvent& sink) {
    // The new terrain is painted into the board picture before the CanDraw check, so the picture
    // is up to date even when no animation runs.
    for (const SunkCell& c : sink.cells) field_.PaintTerrainCell(board_, c.cell.row, c.cell.col);
    playSound_(kSoundSink);
    if (!CanDraw()) return;
    const int cs = board_.CellSize;
    const QRect shown = PixelRect({sink.col, sink.row, sink.width, sink.height}) & field_.Canvas().rect();
    for (const int s : LinearOffsets(cs)) {
        {
            // The floor's bottom rows come down over the top of each cell.
            QPainter screen(&field_.Canvas());
            screen.setCompositionMode(QPainter::CompositionMode_Source);
            for (const SunkCell& c : sink.cells) {
                const QPoint at = CellOrigin(c.cell);
                // Copies the bottom s rows of the new floor to the top of the cell. With cs 32 and
                // s 8, rows 24..31 of the floor cover rows 0..7; an offset equal to cs covers the
                // whole cell.
                screen.drawImage(at, field_.BoardBitmap(), QRect(at.x(), at.y() + cs - s, cs, s));
            }
        }
        show_(shown);
        Wait(kFramePauseMs);
    }
}

void MoveAnimator::DrawFigureOnCanvas(int figure, int picture) {
    // Figures are numbered from 1, and the number is capped by both the board's cursor count and
    // kMaxCursors before Cursors is indexed.
    if (figure < 1 || figure > std::min(board_.CursorCount, kMaxCursors)) return;
    const CursorRecord& f = board_.Cursors[figure];
    const QPoint at = CellOrigin({f.Row, f.Col});
    {
        QPainter screen(&field_.Canvas());
        field_.DrawCursor(screen, figure, at.x(), at.y(), picture);
    }
    // Only the figure's own cell, clipped to the canvas, is put on screen.
    show_(QRect(at, QSize(board_.CellSize, board_.CellSize)) & field_.Canvas().rect());
}

void MoveAnimator::RefuseFeedback(int direction) {
    playSound_(kSoundRefused);
    if (!CanDraw()) return;
    const auto pictures = RefusePictures(direction);
    // The pause comes between pictures only, so the last picture is followed by no wait.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        DrawFigureOnCanvas(board_.CurrentCursor, pictures[i]);
        if (i + 1 < pictures.size()) Wait(kRefusePauseMs);
    }
}

void MoveAnimator::SelectionChanged(int previousFigure, int newFigure, bool newFirst) {
    if (!CanDraw()) return;
    for (const FigurePicture& f : SelectionPictures(previousFigure, newFigure, newFirst))
        DrawFigureOnCanvas(f.figure, f.picture);
}

}  // namespace quendle
