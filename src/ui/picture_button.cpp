/*
 * Draws a button from up to three faces. Faces given as images are set at once, with the active
 * face falling back to the rest face and the disabled face to a grey copy of it. Faces given by
 * name are fetched from DialogPictures on first use by Rest, Active and Disabled, and each result
 * is cached. paintEvent picks the face from the enabled, hover and pressed state.
 */
#include "ui/picture_button.h"

#include <QPainter>

#include "ui/dialog_pictures.h"

namespace quendle {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);  // the keys belong to the game, not to the buttons
}

void PictureButton::SetFaces(const QImage& rest, const QImage& active, const QImage& disabled) {
    // Clearing pictures_ stops every later lookup by name, so only the images given here are used.
    pictures_ = nullptr;
    rest_ = rest;
    restPending_ = false;
    active_ = active.isNull() ? rest : active;
    disabled_ = disabled;
    if (disabled_.isNull() && !rest_.isNull()) disabled_ = rest_.convertToFormat(QImage::Format_Grayscale8);
    update();
}

void PictureButton::SetFaces(const DialogPictures& pictures, const QString& name, bool withDisabledFace) {
    pictures_ = &pictures;
    name_ = name;
    withDisabledFace_ = withDisabledFace;
    rest_ = QImage();
    restPending_ = true;
    // The rest face's decoding is started now, since it is needed on first paint.
    pictures.DecodeAhead(name + "-1");
    active_ = disabled_ = QImage();
    update();
}

const QImage& PictureButton::Rest() const {
    // Rest is const but fills the mutable cache on its first call; a null result is kept too, so
    // the lookup runs only once.
    if (restPending_ && pictures_ != nullptr) rest_ = pictures_->Get(name_ + "-1");
    restPending_ = false;
    return rest_;
}

const QImage& PictureButton::Active() {
    if (pictures_ != nullptr && active_.isNull()) {
        active_ = pictures_->Get(name_ + "-2");
        if (active_.isNull()) active_ = Rest();
    }
    return active_;
}

const QImage& PictureButton::Disabled() {
    if (pictures_ != nullptr && disabled_.isNull()) {
        if (withDisabledFace_) disabled_ = pictures_->Get(name_ + "-disabled");
        // Without a named disabled face, or when none is found, the rest face in greyscale is
        // used.
        if (disabled_.isNull() && !Rest().isNull()) disabled_ = Rest().convertToFormat(QImage::Format_Grayscale8);
    }
    return disabled_;
}

QSize PictureButton::sizeHint() const {
    // The rest face's size in logical pixels, or 50 by 50 while it is null.
    return Rest().isNull() ? QSize(50, 50) : Rest().deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A disabled button shows its disabled face; otherwise hovering or pressing shows the active
    // face.
    const QImage& face = !isEnabled() ? Disabled() : (hovered_ || isDown()) ? Active() : Rest();
    if (face.isNull()) {
        p.fillRect(rect(), isEnabled() ? QColor(90, 90, 110) : QColor(60, 60, 60));
        return;
    }
    // A pressed button sinks by a pixel.
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    // At a fractional screen ratio the face's pixels do not meet the screen's
    // one to one: filter them rather than dropping rows.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The face is scaled to the button; when pressed, the one-pixel shift moves its right and
    // bottom edge out of view.
    p.drawImage(QRect(offset, size()), face);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace quendle
