#pragma once
// The play field `box`: shows the play field's canvas as it stands. Drawing
// goes to the canvas (board set-up, repaint, move animation); this widget
// only copies it to the screen and reports its own size changes and clicks.
// The canvas has one pixel per device pixel, so that on a high-resolution
// screen the board is drawn sharp rather than enlarged: sizes and mouse
// positions are reported in device pixels.

#include <QImage>
#include <QWidget>

namespace quendle {

class PlayFieldWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlayFieldWidget(QWidget* parent = nullptr);

    // The picture to show; not owned. Null shows black.
    void SetCanvas(const QImage* canvas);

    // The widget's size in device pixels: the size of the canvas to draw.
    QSize DeviceSize() const;
    // The widget's area that shows a part of the canvas.
    QRect WidgetArea(const QRect& canvasArea) const;

signals:
    // The new size in device pixels.
    void Resized(QSize deviceSize);
    // Any mouse button pressed at device pixel (x, y) of the play field.
    void MouseDown(int x, int y);
    // The left button released at device pixel (x, y): ends a drag.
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
