#include "ui/after_first_paint.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace quendle {
namespace {

// The game's window is covered by a central widget that fills its own
// background, so the window itself never gets a paint event; the work must
// still run once the window is on screen.
TEST(AfterFirstPaint, RunsOnceForAWindowCoveredByOpaqueChildren) {
    QMainWindow window;
    auto* central = new QWidget(&window);
    central->setAutoFillBackground(true);
    new QLabel("board", central);
    window.setCentralWidget(central);
    window.resize(200, 150);
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 2000));
    window.repaint();
    central->repaint();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, WaitsWhileTheWidgetIsHidden) {
    QWidget widget;
    widget.resize(50, 50);
    bool ran = false;
    AfterFirstPaint(widget, [&ran] { ran = true; });
    QTest::qWait(50);
    EXPECT_FALSE(ran);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 2000));
}

}  // namespace
}  // namespace quendle
