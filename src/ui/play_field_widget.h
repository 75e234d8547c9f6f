#pragma once
// The play field `box`: shows the play field's canvas as it stands. Drawing
// goes to the canvas (board set-up, repaint, move animation); this widget
// only copies it to the screen and reports its own size changes and clicks.

#include <QImage>
#include <QWidget>

namespace quendle {

class PlayFieldWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlayFieldWidget(QWidget* parent = nullptr);

    // The picture to show; not owned. Null shows black.
    void SetCanvas(const QImage* canvas);

signals:
    void Resized(QSize size);
    // Any mouse button pressed at (x, y) of the play field.
    void MouseDown(int x, int y);
    // The left button released at (x, y): ends a drag.
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* canvas_ = nullptr;
};

}  // namespace quendle
