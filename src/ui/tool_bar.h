#pragma once
// The tool bar above the play field: game buttons, the level selector with
// its digits, and the options, information, help and exit buttons at the
// right edge.

#include <QLabel>
#include <QWidget>

#include "ui/picture_button.h"

namespace quendle {

class DialogPictures;

class ToolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 58;

    explicit ToolBar(const DialogPictures& pictures, QWidget* parent = nullptr);

    void SetBackgroundIndex(int index);
    void ShowLevelDigits(int levelNumber);
    // Solved levels show their digits in green.
    void ShowLevelSolved(bool solved);
    // Hints and the "Level:" caption in the language.
    void ApplyHints(int languageIndex);

    PictureButton *NewBtn, *LoadBtn, *StartBtn, *NextBtn, *BackBtn, *FilmBtn;
    PictureButton *Level100UpBtn, *Level100DnBtn, *Level10UpBtn, *Level10DnBtn, *Level1UpBtn, *Level1DnBtn;
    PictureButton *UnSolvedUpBtn, *UnSolvedDnBtn;
    PictureButton *OptionBtn, *InfoBtn, *RulesBtn, *ExitBtn;
    PictureButton *HintBtn, *CollectionsBtn;
    QLabel *LevelLabel, *LevelLabel100, *LevelLabel10, *LevelLabel1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureButton* Button(const QRect& geometry, const QString& picture, bool withDisabledFace);
    QLabel* Label(const QRect& geometry, Qt::Alignment alignment);

    const DialogPictures& pictures_;
    QImage sheet_;
    int backgroundIndex_ = 0;
};

}  // namespace quendle
