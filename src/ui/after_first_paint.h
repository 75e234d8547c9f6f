#pragma once
// Runs work that the player cannot see once a widget has been painted for the
// first time: start-up shows the window first and does the rest afterwards.

#include <QWidget>
#include <functional>

namespace quendle {

// Calls `work` once, from the event loop, after the first paint of `widget`.
void AfterFirstPaint(QWidget& widget, std::function<void()> work);

}  // namespace quendle
