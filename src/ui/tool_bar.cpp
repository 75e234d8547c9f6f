/*
 * The tool bar above the play field. The constructor makes every button and digit label at fixed
 * positions from DialogPictures; resizeEvent then keeps six buttons, from the collections button
 * to exit, at fixed distances from the right edge. The level number shows in three digit labels
 * for hundreds, tens and ones, coloured by ShowLevelSolved. ApplyHints sets the tooltips and the
 * caption in the chosen language, and paintEvent fills the bar with the background tile chosen by
 * SetBackgroundIndex.
 */
#include "ui/tool_bar.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/dialog_pictures.h"
#include "ui/messages.h"

namespace quendle {
namespace {

constexpr QRgb kToolboxColour = qRgb(29, 29, 29);
constexpr QRgb kDigitColour = qRgb(254, 201, 18);
constexpr QRgb kSolvedDigitColour = qRgb(96, 220, 80);
constexpr int kDigitPixelSize = 25;

}  // namespace

ToolBar::ToolBar(const DialogPictures& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setFixedHeight(kHeight);
    setMinimumWidth(600);
    // Kept for paintEvent, whose tiles lie in the sheet's second 100-pixel column, one 100-pixel
    // row per background index.
    sheet_ = pictures.Get("main/background");

    // The third argument asks for a greyed face for a disabled button; only the six game buttons
    // and the hint button get one.
    NewBtn = Button({4, 5, 50, 50}, "buttons/new", true);
    LoadBtn = Button({56, 5, 50, 50}, "buttons/load", true);
    StartBtn = Button({108, 5, 50, 50}, "buttons/restart", true);
    NextBtn = Button({160, 5, 50, 50}, "buttons/next", true);
    BackBtn = Button({212, 5, 50, 50}, "buttons/undo", true);
    FilmBtn = Button({264, 5, 50, 50}, "buttons/film", true);

    // Three digit boxes, each with an up arrow above it and a down arrow below it, step the level
    // by 100, 10 and 1.
    LevelLabel = Label({320, 16, 81, 29}, Qt::AlignRight | Qt::AlignVCenter);
    Level100UpBtn = Button({408, 3, 18, 13}, "main/level-up", false);
    LevelLabel100 = Label({404, 18, 25, 25}, Qt::AlignCenter);
    Level100DnBtn = Button({408, 43, 18, 13}, "main/level-down", false);
    Level10UpBtn = Button({428, 3, 18, 13}, "main/level-up", false);
    LevelLabel10 = Label({424, 18, 25, 25}, Qt::AlignCenter);
    Level10DnBtn = Button({428, 43, 18, 13}, "main/level-down", false);
    Level1UpBtn = Button({448, 3, 18, 13}, "main/level-up", false);
    LevelLabel1 = Label({444, 18, 25, 25}, Qt::AlignCenter);
    Level1DnBtn = Button({448, 43, 18, 13}, "main/level-down", false);
    UnSolvedUpBtn = Button({468, 3, 25, 26}, "main/unsolved-up", false);
    UnSolvedDnBtn = Button({468, 31, 25, 26}, "main/unsolved-down", false);

    // resizeEvent replaces these six positions with ones measured from the right edge.
    OptionBtn = Button({536, 5, 50, 50}, "buttons/options", false);
    InfoBtn = Button({588, 5, 50, 50}, "buttons/info", false);
    RulesBtn = Button({640, 5, 50, 50}, "buttons/help", false);
    ExitBtn = Button({692, 5, 50, 50}, "buttons/exit", false);
    HintBtn = Button({484, 5, 50, 50}, "buttons/hint", true);
    CollectionsBtn = Button({432, 5, 50, 50}, "buttons/collections", false);
}

// The button is parented to the bar, which owns and deletes it.
PictureButton* ToolBar::Button(const QRect& geometry, const QString& picture, bool withDisabledFace) {
    auto* b = new PictureButton(this);
    b->setGeometry(geometry);
    b->SetFaces(pictures_, picture, withDisabledFace);
    return b;
}

QLabel* ToolBar::Label(const QRect& geometry, Qt::Alignment alignment) {
    auto* label = new QLabel(this);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    QFont font("Zozozor");
    font.setPixelSize(kDigitPixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(kDigitColour));
    label->setPalette(palette);
    // A translucent background lets the tile behind the digits show through.
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void ToolBar::SetBackgroundIndex(int index) {
    backgroundIndex_ = index;
    update();
}

void ToolBar::ShowLevelDigits(int levelNumber) {
    // A collection of 1000 levels or more puts its leading digits in the
    // hundreds box too, in a smaller font, so every digit shows whole.
    const QString leading = QString::number(levelNumber / 100);
    // The font restarts at full size each time, so a shorter number grows back after a long one.
    QFont font = LevelLabel100->font();
    font.setPixelSize(kDigitPixelSize);
    // Two or more leading digits leave 6 pixels free before the tens box. For level 1234 the box
    // shows "12" in a room of 19 pixels, and the font shrinks from 25 pixels, one step at a time,
    // until the text fits or the size reaches 6; the tens box then shows 3 and the ones box 4.
    const int room = leading.size() > 1 ? LevelLabel100->width() - 6 : LevelLabel100->width();  // a gap before the tens
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(leading) > room)
        font.setPixelSize(font.pixelSize() - 1);
    LevelLabel100->setFont(font);
    LevelLabel100->setText(leading);
    LevelLabel10->setText(QString::number(levelNumber % 100 / 10));
    LevelLabel1->setText(QString::number(levelNumber % 10));
}

void ToolBar::ShowLevelSolved(bool solved) {
    // Only the three digit boxes change colour, not the "Level:" caption.
    for (QLabel* label : {LevelLabel100, LevelLabel10, LevelLabel1}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(solved ? kSolvedDigitColour : kDigitColour));
        label->setPalette(palette);
    }
}

void ToolBar::ApplyHints(int l) {
    NewBtn->setToolTip(InLanguage(l, "Ich beginne ein neues Spiel.", "I start a new game."));
    LoadBtn->setToolTip(InLanguage(l, "Ich möchte ein anderes Spiel laden.", "I want to load a game."));
    StartBtn->setToolTip(InLanguage(l, "Ich fang die Stufe neu an.", "I start again with this level."));
    NextBtn->setToolTip(InLanguage(l, "Ich mache mit der nächsten Stufe weiter.", "I continue with the next level."));
    BackBtn->setToolTip(InLanguage(l, "Hoppala, das wollte ich aber nicht.", "Oops, I won't do that."));
    FilmBtn->setToolTip(InLanguage(l, "Zeig mir den richtigen Weg!", "Show me the right way!"));
    Level1UpBtn->setToolTip(InLanguage(l, "Eine Stufe weiter", "One level up"));
    Level10UpBtn->setToolTip(InLanguage(l, "Zehn Stufen weiter", "Ten levels up"));
    Level100UpBtn->setToolTip(InLanguage(l, "Hundert Stufen weiter", "Hundred levels up"));
    Level1DnBtn->setToolTip(InLanguage(l, "Eine Stufe zurück", "One level back"));
    Level10DnBtn->setToolTip(InLanguage(l, "Zehn Stufen zurück", "Ten levels back"));
    Level100DnBtn->setToolTip(InLanguage(l, "Hundert Stufen zurück", "Hundred levels back"));
    UnSolvedUpBtn->setToolTip(InLanguage(l, "Zur nächsten ungelösten Stufe", "To the next unsolved level"));
    UnSolvedDnBtn->setToolTip(InLanguage(l, "Zur vorigen ungelösten Stufe", "To the previous unsolved level"));
    RulesBtn->setToolTip(InLanguage(l, "Worum geht's da eigentlich?", "What's to do here?"));
    ExitBtn->setToolTip(InLanguage(l, "Ich hab genug!", "I have enough!"));
    InfoBtn->setToolTip(InLanguage(l, "Wer hat diese Spiele nur verbrochen?", "Who did this QUENDLE GAME?"));
    OptionBtn->setToolTip(InLanguage(l, "Ich möchte die Einstellungen ändern.", "I want to modify the options."));
    HintBtn->setToolTip(InLanguage(l, "Gib mir einen Tipp! (H; mit Umschalt spielst du die Lösung von hier ab)",
                                   "Give me a hint! (H; with Shift the solution from here is played)"));
    CollectionsBtn->setToolTip(InLanguage(l, "Ich möchte andere Stufen spielen.", "I want to play other levels."));
    LevelLabel->setText(InLanguage(l, "Stufe:", "Level:"));
}

void ToolBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(kToolboxColour));
    // A sheet smaller than two tile columns by six tile rows leaves just the flat colour.
    if (sheet_.width() < 200 || sheet_.height() < 600) return;
    const QRect tile(100, 100 * backgroundIndex_, 100, 100);
    // Tiles repeat from the left edge, with one tile beyond the whole widths so the rest is
    // covered: a 750-pixel bar draws eight tiles, reaching 800.
    for (int i = 0; i <= width() / 100; ++i) p.drawImage(QPoint(100 * i, 0), sheet_, tile);
}

void ToolBar::resizeEvent(QResizeEvent* event) {
    // The four right-hand buttons keep to the right edge.
    const int w = width();
    // The buttons sit 52 pixels apart, and Exit's left edge is 52 pixels from the right: at width
    // 800 it is at 748, and the collections button is at 488.
    OptionBtn->move(w - 208, 5);
    InfoBtn->move(w - 156, 5);
    RulesBtn->move(w - 104, 5);
    ExitBtn->move(w - 52, 5);
    HintBtn->move(w - 260, 5);
    CollectionsBtn->move(w - 312, 5);
    QWidget::resizeEvent(event);
}

}  // namespace quendle
