#pragma once
// The slim line under the play field: the moves and pushes of the attempt,
// the best result on the level and whether it is solved, or, while a film
// plays, which film it is and how it runs. In the tool bar's colours and font.

#include <QWidget>

namespace quendle {

class StatusLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 24;

    explicit StatusLine(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace quendle
