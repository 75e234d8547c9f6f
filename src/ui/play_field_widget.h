#pragma once
// The paint box `box` under the tool bar: shows the play field's canvas and
// passes clicks and size changes on.

#include <QWidget>
#include <functional>

namespace quendle {

class PlayFieldWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayFieldWidget(QWidget* parent = nullptr);

    std::function<void(QPainter&)> onPaint;  // draws the canvas onto the widget
    std::function<void(int x, int y)> onMouseDown;
    std::function<void(QSize)> onResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace quendle
