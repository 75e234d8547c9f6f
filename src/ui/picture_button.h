#pragma once
// A button drawn from pictures: a face at rest, a face under the mouse or
// pressed, and a grey face while disabled.

#include <QAbstractButton>
#include <QImage>

namespace quendle {

class DialogPictures;

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The disabled face may be null: the rest face is then drawn greyed.
    void SetFaces(const QImage& rest, const QImage& active, const QImage& disabled = QImage());
    // The faces `name`-1 (rest), `name`-2 (active) and, with
    // `withDisabledFace`, `name`-disabled, each decoded when first shown: most
    // buttons never show the others during a game, and the rest face is
    // decoded on the side meanwhile when a decoder is installed, so the
    // window appears without waiting for them.
    void SetFaces(const DialogPictures& pictures, const QString& name, bool withDisabledFace = false);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QImage& Rest() const;
    const QImage& Active();
    const QImage& Disabled();

    mutable QImage rest_;
    mutable bool restPending_ = false;  // rest_ still to be taken from pictures_
    QImage active_, disabled_;
    // Where the faces not decoded yet come from; null once all are set.
    const DialogPictures* pictures_ = nullptr;
    QString name_;
    bool withDisabledFace_ = false;
    bool hovered_ = false;
};

}  // namespace quendle
