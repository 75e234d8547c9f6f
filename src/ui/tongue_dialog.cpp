/*
 * The first-start language question: two flag buttons, each with a caption, on painted dialog
 * panels with an emblem at the left. A click writes the caller's language index through the
 * reference the constructor was given, then accepts the dialog. On showing, the dialog centres
 * itself on the primary screen.
 */
#include "ui/tongue_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

// Arial with a sans-serif hint, so that another sans font stands in where Arial is missing.
QLabel* RowLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    label->setFont(font);
    label->setStyleSheet("color: white; background: transparent;");
    return label;
}

// Inner panel p10 at (108, 12); its controls are placed relative to it.
constexpr QPoint kInner(108, 12);

}  // namespace

// The lambdas keep a reference to languageIndex, so the caller's int must outlive the dialog.
TTongueDlg::TTongueDlg(const DialogPictures& pictures, int& languageIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), pictures_(pictures) {
    setModal(true);
    setWindowTitle("Quendle - Language");
    setFixedSize(408, 162);
    GermanBtn = new PictureButton(this);
    GermanBtn->setGeometry(QRect(kInner + QPoint(16, 15), QSize(50, 50)));
    GermanBtn->SetFaces(pictures, "dialog/flags-german");
    EnglishBtn = new PictureButton(this);
    EnglishBtn->setGeometry(QRect(kInner + QPoint(16, 71), QSize(50, 50)));
    EnglishBtn->SetFaces(pictures, "dialog/flags-english");
    RowLabel(this, "Ich spreche deutsch", QRect(kInner + QPoint(79, 32), QSize(190, 18)));
    RowLabel(this, "I speak English", QRect(kInner + QPoint(79, 88), QSize(190, 18)));
    connect(GermanBtn, &QAbstractButton::clicked, this, [this, &languageIndex] {
        languageIndex = 1;
        accept();
    });
    connect(EnglishBtn, &QAbstractButton::clicked, this, [this, &languageIndex] {
        languageIndex = 0;
        accept();
    });
}

void TTongueDlg::showEvent(QShowEvent* event) {
    // QRect::center() lies half a pixel up and left of the true centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred by whole-pixel halving: on a 1920 by 1080 screen at the origin, the 408 by 162
        // dialog goes to (756, 459). With no primary screen, the position is left alone.
        PlaceDialog(*this, area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    }
    QDialog::showEvent(event);
}

void TTongueDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDialogPanels(p, pictures_, rect(), QRect(kInner, QSize(289, 137)));
    // A missing emblem is skipped; the panels still paint.
    const QImage picture = pictures_.GetWithClearColour("dialog/emblem");
    if (!picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);  // clean at fractional screen ratios
        p.drawImage(QRect(0, 12, 105, 77), picture);
    }
}

}  // namespace quendle
