#pragma once
// Asked once, at the first start: German or English.

#include <QDialog>

namespace quendle {

class DialogPictures;
class PictureButton;

class TTongueDlg : public QDialog {
    Q_OBJECT
public:
    // Sets languageIndex to 1 (German) or 0 (English) when a flag is clicked;
    // closed any other way it stays as it was.
    TTongueDlg(const DialogPictures& pictures, int& languageIndex, QWidget* parent = nullptr);

    PictureButton* GermanBtn;
    PictureButton* EnglishBtn;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const DialogPictures& pictures_;
};

}  // namespace quendle
