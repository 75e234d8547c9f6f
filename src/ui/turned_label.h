#pragma once
// A label whose text is turned by 90 degrees and reads upwards, drawn white
// with a raised edge in black.

#include <QWidget>

namespace quendle {

class TurnedLabel : public QWidget {
    Q_OBJECT
public:
    TurnedLabel(const QString& text, int pixelSize, QWidget* parent = nullptr);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace quendle
