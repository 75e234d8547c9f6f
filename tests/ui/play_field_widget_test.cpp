/*
 * PlayFieldWidget paints the image it was given by pointer, so pixels drawn into that image later
 * show on the next repaint; where there is no image, or outside it, the widget is black. It
 * reports each new size through its Resized signal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include "ui/play_field_widget.h"

namespace quendle {
namespace {

// Red follows x and green follows y (each modulo 256), so a shifted or scaled copy would differ
// from the canvas pixel for pixel.
QImage Pattern(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

TEST(PlayFieldWidget, PaintsTheCanvasAsItStands) {
    PlayFieldWidget widget;
    widget.resize(120, 80);
    QImage canvas = Pattern(120, 80);
    widget.SetCanvas(&canvas);
    // The grab may come back in another pixel format, so it is converted to RGB32 before the whole
    // image is compared.
    EXPECT_EQ(widget.grab().toImage().convertToFormat(QImage::Format_RGB32), canvas);

    // The canvas changes in place (the animation draws into it): a repaint shows it.
    canvas.setPixel(5, 6, qRgb(1, 2, 3));
    EXPECT_EQ(widget.grab().toImage().pixel(5, 6), qRgb(1, 2, 3));
}

TEST(PlayFieldWidget, ShowsBlackWithoutACanvasOrBeyondIt) {
    PlayFieldWidget widget;
    widget.resize(60, 40);
    EXPECT_EQ(widget.grab().toImage().pixel(30, 20), qRgb(0, 0, 0));
    const QImage small = Pattern(20, 20);
    // A 20 by 20 canvas in a 60 by 40 widget: (10, 10) lies on it, while (50, 30) lies beyond it
    // and must be black.
    widget.SetCanvas(&small);
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10), small.pixel(10, 10));
    EXPECT_EQ(shown.pixel(50, 30), qRgb(0, 0, 0));
}

TEST(PlayFieldWidget, ReportsItsNewSize) {
    PlayFieldWidget widget;
    QSignalSpy spy(&widget, &PlayFieldWidget::Resized);
    widget.resize(300, 200);
    widget.show();
    // Only the last Resized emission is checked, since the resize before show may or may not
    // report.
    widget.resize(310, 210);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toSize(), QSize(310, 210));
}

}  // namespace
}  // namespace quendle
