#pragma once
// Marks drawn over the play field without touching its pictures: the hint's
// walk and push, boxes that can no longer reach a destination, a short
// message at the foot of the field, and a small sign while the solver thinks.
// Clicks pass through to the play field below.

#include <QString>
#include <QWidget>
#include <vector>

#include "level/board.h"
#include "play/cell.h"
#include "solver/dead_position_check.h"

namespace quendle {

class BoardMarks : public QWidget {
    Q_OBJECT
public:
    // Covers `playField` and follows its size; `board` gives the cell layout.
    BoardMarks(QWidget* playField, const Board& board);

    // The walk (cells from the figure's own) and, when the last step pushes,
    // an arrow from its last cell on in that direction.
    void ShowPath(std::vector<Cell> path, bool endsWithPush);
    void ShowLostBoxes(std::vector<LostBox> boxes);
    void ShowMessage(const QString& text);
    void SetThinking(bool thinking, const QString& sign);
    void Clear();

    const std::vector<Cell>& Path() const { return path_; }
    const std::vector<LostBox>& LostBoxes() const { return lost_; }
    const QString& Message() const { return message_; }
    bool Thinking() const { return thinking_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect CellRect(int row, int col) const;

    const Board& board_;
    std::vector<Cell> path_;
    bool endsWithPush_ = false;
    std::vector<LostBox> lost_;
    QString message_;
    bool thinking_ = false;
    QString thinkingSign_;
};

}  // namespace quendle
