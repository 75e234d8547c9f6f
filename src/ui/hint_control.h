#pragma once
// The hint and the warning of a lost position, as the window uses them: H
// asks the solver in the background and shows its next push on the board;
// after every move the position is looked at for boxes that can no longer
// reach a destination. Any move or level change drops a hint on its way.

#include <QObject>
#include <functional>
#include <string>

#include "play/play_controller.h"
#include "ui/board_marks.h"
#include "ui/hint_worker.h"

namespace quendle {

class HintControl : public QObject {
    Q_OBJECT
public:
    // `languageIndex` is asked each time a text is shown.
    HintControl(QWidget* playField, PlayController& game, std::function<int()> languageIndex,
                QObject* parent = nullptr);

    // H: the next push; Shift+H (`wholeSolution`): the solution from here,
    // handed on by SolutionReady.
    void RequestHint(bool wholeSolution);
    // After a move or an undo.
    void PositionChanged();
    // After a level was loaded or started anew.
    void LevelChanged();

    // How long the solver may think for one hint.
    void SetSeconds(double seconds) { seconds_ = seconds; }

    BoardMarks& Marks() { return *marks_; }
    HintWorker& Worker() { return worker_; }

signals:
    // The solver's letters from the current position on.
    void SolutionReady(const std::string& letters);

private:
    void Finished(const Hint& hint);
    QString Text(const char* german, const char* english) const;
    bool LostNow();

    PlayController& game_;
    std::function<int()> languageIndex_;
    BoardMarks* marks_;
    HintWorker worker_;
    bool wholeSolution_ = false;
    double seconds_ = 10.0;
};

}  // namespace quendle
