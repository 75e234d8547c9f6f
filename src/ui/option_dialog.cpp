/*
 * Builds and runs the options dialog. The constructor places the title labels, the OK button and
 * four rows, each a picture button with a state line, then wires each button to its handler. Each
 * handler changes one field of the shared settings in place, after which ApplyOptionTexts rewrites
 * every tooltip and line from the settings. The language and background handlers also emit a
 * signal. Execute refreshes all texts before each modal run, because the settings and the music
 * switch are shared with the rest of the game.
 */
#include "ui/option_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "store/settings.h"
#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/messages.h"
#include "ui/music_switch.h"
#include "ui/picture_button.h"
#include "ui/turned_label.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// Inner panel p7; the rows are placed relative to it.
constexpr QPoint kInner(116, 12);
// The inner panel drawn in paintEvent spans exactly this size from kInner.
constexpr QSize kInnerSize(369, 333);

// White text on a transparent background, so the panel picture shows through. The style hint
// provides a sans-serif fallback where Arial is missing.
QLabel* TextLabel(QWidget* parent, const QRect& geometry, int pixelSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet("color: white; background: transparent;");
    return label;
}

// Every option button is 50 by 50 pixels and has a grey face for the disabled state.
PictureButton* RowButton(QWidget* parent, const DialogPictures& pictures, const QString& name, const QPoint& at) {
    auto* button = new PictureButton(parent);
    button->setGeometry(QRect(at, QSize(50, 50)));
    button->SetFaces(pictures, name, true);
    return button;
}

}  // namespace

TOptionDlg::TOptionDlg(const DialogPictures& pictures, Settings& settings, MusicSwitch& music, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
      pictures_(pictures),
      settings_(settings),
      music_(&music),
      mainWindow_(mainWindow) {
    setModal(true);
    setWindowTitle("Quendle - Options");
    // The fixed size matches the absolute positions used below and the picture areas in
    // paintEvent.
    setFixedSize(497, 416);

    ProgLabel = new TurnedLabel("Quendle", 37, this);
    ProgLabel->setGeometry(12, 119, 53, 281);
    VersionLabel = new TurnedLabel("Version  V2.3", 16, this);
    VersionLabel->setGeometry(56, 130, 21, 266);

    OKBtn = RowButton(this, pictures, "buttons/ok", {436, 355});
    // The OK button closes the dialog by accepting it; no other button closes it.
    connect(OKBtn, &QAbstractButton::clicked, this, &QDialog::accept);  // exitClick

    OptLabel = TextLabel(this, QRect(kInner + QPoint(19, 12), QSize(254, 29)), 21, true);
    TongueBtn = RowButton(this, pictures, "buttons/language", kInner + QPoint(16, 47));
    TongueLabel = TextLabel(this, QRect(kInner + QPoint(79, 64), QSize(294, 18)), 16, false);
    SoundBtn = RowButton(this, pictures, "buttons/sound", kInner + QPoint(16, 103));
    SoundLabel = TextLabel(this, QRect(kInner + QPoint(79, 120), QSize(294, 18)), 16, false);
    MusicBtn = RowButton(this, pictures, "buttons/music", kInner + QPoint(16, 159));
    MusicLabel = TextLabel(this, QRect(kInner + QPoint(79, 176), QSize(294, 18)), 16, false);
    BackBtn = RowButton(this, pictures, "buttons/background", kInner + QPoint(16, 215));
    BackLabel = TextLabel(this, QRect(kInner + QPoint(79, 232), QSize(290, 18)), 16, false);

    connect(TongueBtn, &QAbstractButton::clicked, this, &TOptionDlg::TongueBtnClick);
    connect(SoundBtn, &QAbstractButton::clicked, this, &TOptionDlg::SoundBtnClick);
    connect(MusicBtn, &QAbstractButton::clicked, this, &TOptionDlg::MusicBtnClick);
    connect(BackBtn, &QAbstractButton::clicked, this, &TOptionDlg::BackBtnClick);
    // Filled at construction so the labels are never empty; Execute fills them again before every
    // showing.
    ApplyOptionTexts();
}

void TOptionDlg::ApplyOptionTexts() {
    // InLanguage picks German only for 1, so any other value, including -1, shows English here.
    const int l = settings_.LanguageIndex;
    OKBtn->setToolTip(InLanguage(l, "Zurück zum Spiel", "Back to game"));
    OptLabel->setText(InLanguage(l, "Einstellungen:", "Options:"));
    TongueBtn->setToolTip(InLanguage(l, "Sprache ändern", "Change language"));
    TongueLabel->setText(InLanguage(l, "Ich spreche deutsch.", "I speak English."));
    SoundBtn->setToolTip(InLanguage(l, "Geräusche ein- und ausschalten.", "Sound on or off"));
    SoundLabel->setText(settings_.SoundOn ? InLanguage(l, "Geräusche sind an.", "Sound is on.")
                                          : InLanguage(l, "Geräusche sind aus.", "Sound is off."));
    MusicBtn->setToolTip(InLanguage(l, "Musik ein- und ausschalten.", "Music on or off."));
    const bool available = music_->MusicAvailable();
    // With no music file found, the music button is disabled and greyed. The line then names the
    // current file only while music is on.
    MusicBtn->setEnabled(available);
    if (!available)
        MusicLabel->setText(InLanguage(l, "Keine Musikdateien vorhanden.", "No music files available."));
    else if (settings_.MusicOn)
        MusicLabel->setText(InLanguage(l, "Musik: ", "Music: ") + QString::fromStdString(music_->CurrentFileName()));
    else
        MusicLabel->setText(InLanguage(l, "Musik ist aus.", "Music is off."));
    BackBtn->setToolTip(InLanguage(l, "Hintergrund ändern", "Change background"));
    // Shown counting from 1, so index 0 reads "Background 1".
    BackLabel->setText(InLanguage(l, "Hintergrund ", "Background ") + QString::number(settings_.BackgroundIndex + 1));
}

void TOptionDlg::Execute() {
    ApplyOptionTexts();
    exec();
}

void TOptionDlg::TongueBtnClick() {
    // -1 (never chosen) counts as German here, so the first press gives English.
    settings_.LanguageIndex = (settings_.LanguageIndex + 1) % 2;
    ApplyOptionTexts();
    emit LanguageChanged();
}

void TOptionDlg::SoundBtnClick() {
    settings_.SoundOn = !settings_.SoundOn;
    ApplyOptionTexts();
}

void TOptionDlg::MusicBtnClick() {
    // CycleMusic may move on to the next file, and the on/off state it returns is stored.
    settings_.MusicOn = music_->CycleMusic(settings_.MusicOn);
    ApplyOptionTexts();
}

void TOptionDlg::BackBtnClick() {
    // The last background index wraps around to 0.
    settings_.BackgroundIndex = (settings_.BackgroundIndex + 1) % kBackgroundCount;
    emit BackgroundChanged();
    ApplyOptionTexts();
}

void TOptionDlg::showEvent(QShowEvent* event) {
    // Centred on each showing, so the dialog follows a main window that has been moved.
    CentreOverMainWindow(*this, mainWindow_);
    QDialog::showEvent(event);
}

void TOptionDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_J:
        case Qt::Key_Y:
            // Enter, Return, J and Y all act like OK.
            accept();
            return;
        default:
            // Escape too: the options end only by the OK button or a yes.
            event->accept();
    }
}

void TOptionDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage panel = pictures_.Get("dialog/panel");
    // Missing pictures fall back to plain fills, so the dialog still has a background.
    if (!panel.isNull())
        p.drawImage(rect(), panel);
    else
        p.fillRect(rect(), QColor(38, 52, 84));
    const QImage emblem = pictures_.GetWithClearColour("dialog/emblem");
    if (!emblem.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);  // clean at fractional screen ratios
        p.drawImage(QRect(0, 12, 105, 77), emblem);
    }
    const QRect inner(kInner, kInnerSize);
    const QImage innerPicture = pictures_.Get("dialog/panel-inner");
    if (!innerPicture.isNull())
        p.drawImage(inner, innerPicture);
    else
        p.fillRect(inner, QColor(20, 30, 56));
}

}  // namespace quendle
