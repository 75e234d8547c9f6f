// The window's part of the comforts: more keys, full screen, the status line,
// the box mark and the replay's controls.

#include <QKeyEvent>
#include <QPainter>

#include "ui/comfort_keys.h"
#include "ui/main_form.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/text_codec.h"
#include "ui/tool_bar.h"

namespace quendle {

// Window keys are checked first in every state, then replay keys while a film plays, then the
// game's own extra keys; the result is true when one of them took the key.
bool TMainForm::ComfortKey(const QKeyEvent& event) {
    switch (WindowKeyOf(event.key(), event.modifiers(), fullScreen_.IsOn())) {
        case WindowKey::ToggleFullScreen:
            fullScreen_.Toggle();
            return true;
        case WindowKey::LeaveFullScreen:
            fullScreen_.Leave();
            return true;
        case WindowKey::Quit:
            close();
            return true;
        case WindowKey::None:
            break;
    }
    // While a film plays, a key that is no replay key returns false and never reaches the game
    // keys below.
    if (game_->board().PlayState == kReplayRunning) {
        switch (ReplayKeyOf(event.key())) {
            case ReplayKey::Faster:
                replay_.Faster();
                break;
            case ReplayKey::Slower:
                replay_.Slower();
                break;
            case ReplayKey::Pause:
                replay_.TogglePause();
                break;
            case ReplayKey::Step:
                // As in each timer tick, quick paces drop the pauses between a move's frames for
                // this one step, and the pauses are switched back on afterwards.
                animator_->SetPausesOn(!replay_.QuickMoves());
                replay_.StepPaused(*game_);
                animator_->SetPausesOn(true);
                break;
            case ReplayKey::Stop:
                replay_.Stop(*game_);
                // Stopping returns at once, so the replay status line is not rewritten here.
                ButtonsChanged();
                return true;
            case ReplayKey::None:
                return false;
        }
        // Pace, pause and step all change what the replay status line shows, so it is rebuilt
        // before the key counts as taken.
        UpdateStatus();
        return true;
    }
    if (const std::optional<GameKey> key = ComfortGameKey(event.key(), event.modifiers())) {
        game_->FormKeyDown(*key);
        ButtonsChanged();
        return true;
    }
    return false;
}

void TMainForm::UpdateStatus() {
    const int l = settings_.LanguageIndex;
    const Board& board = game_->board();
    if (board.PlayState == kReplayRunning) {
        QString text = InLanguage(l, "Film läuft: ", "Film playing: ") + FromWindows1252(replay_.Name());
        // Paces count from zero but are shown from one: pace 0 reads "1/" followed by kFastestPace
        // + 1.
        text +=
            InLanguage(l, "   Tempo %1/%2", "   Pace %1/%2").arg(replay_.Pace() + 1).arg(FilmReplay::kFastestPace + 1);
        text += replay_.Paused() ? InLanguage(l, "   angehalten (Leertaste: weiter, →: ein Zug)",
                                              "   paused (Space: go on, →: one move)")
                                 : InLanguage(l, "   (+ − Tempo, Leertaste: Pause, Esc: Ende)",
                                              "   (+ − pace, Space: pause, Esc: stop)");
        status_->SetText(text);
        return;
    }
    QString text =
        InLanguage(l, "Züge: %1   Schübe: %2", "Moves: %1   Pushes: %2").arg(game_->Moves()).arg(game_->Pushes());
    if (const std::optional<int> best = game_->BestMoves())
        text += InLanguage(l, "   Bestleistung: %1 Züge", "   Best: %1 moves").arg(*best);
    // Level numbers start at 1 and SolvedFlags holds one character per level, so level 3 reads
    // SolvedFlags[2]; a string too short counts as unsolved, and so does level 0, whose index
    // wraps past the bound check.
    const auto index = static_cast<std::size_t>(board.LevelNumber - 1);
    const bool solved = index < board.SolvedFlags.size() && board.SolvedFlags[index] == '1';
    tools_->ShowLevelSolved(solved);
    if (solved) text += InLanguage(l, "   ✓ gelöst", "   ✓ solved");
    status_->SetText(text);
}

void TMainForm::DrawBoxMark() {
    const std::optional<Cell> box = game_->MarkedBox();
    const Board& board = game_->board();
    if (!box || board.CellSize <= 0) return;
    QPainter p(&playField_.Canvas());
    const int size = board.CellSize;
    const QRect cell(board.BoardLeft + box->col * size, board.BoardTop + box->row * size, size, size);
    // The pen is a twelfth of the cell, but at least 2: a 36-pixel cell gets 3. The rectangle is
    // inset by half the pen so the stroke stays inside the cell: 1 pixel on the left and top, 2 on
    // the right and bottom.
    const int pen = std::max(2, size / 12);
    p.setPen(QPen(QColor(254, 201, 18), pen));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell.adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2));
}

void TMainForm::MarkChanged() {
    RepaintBoard();
}

}  // namespace quendle
