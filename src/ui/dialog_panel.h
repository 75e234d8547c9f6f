#pragma once
// The look shared by the game's borderless dialogs: the picture panel that
// fills the dialog, a bevelled inner panel, Arial 16 bold texts.

#include <QFont>
#include <QPoint>
#include <QRect>

class QLabel;
class QPainter;
class QWidget;

namespace quendle {

class DialogPictures;

// Paints the outer panel over `whole` and the bevelled inner panel `inner`;
// plain colours stand in for missing pictures.
void PaintDialogPanels(QPainter& painter, const DialogPictures& pictures, const QRect& whole, const QRect& inner);

// Arial, 16 pixels, bold.
QFont DialogFont();

// Makes the label's font smaller until its one line fits the label's width:
// where Arial is missing, a wider stand-in would cut the text off.
void FitTextToWidth(QLabel& label);

// Puts a dialog's frame at `at`; called before it is shown.
void PlaceDialog(QWidget& dialog, QPoint at);

// The size of a dialog with its frame, also while it is hidden.
QSize DialogFrameSize(const QWidget& dialog);

// Puts a dialog over the main window's client area, when the main window is shown.
void CentreOverMainWindow(QWidget& dialog, const QWidget* mainWindow);

}  // namespace quendle
