#pragma once
// A button drawn from pictures: a face at rest, a face under the mouse or
// pressed, and a grey face while disabled.

#include <QAbstractButton>
#include <QImage>

namespace quendle {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The disabled face may be null: the rest face is then drawn greyed.
    void SetFaces(const QImage& rest, const QImage& active, const QImage& disabled = QImage());

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage rest_, active_, disabled_;
    bool hovered_ = false;
};

}  // namespace quendle
