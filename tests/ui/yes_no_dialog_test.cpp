#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "ui/dialog_pictures.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// Ask runs the dialog until a key answers it; AnswerWith queues that key in advance and records
// what was shown.
class YesNoDialog : public ::testing::Test {
protected:
    // Answers the next showing of the dialog with a key, once it is up.
    void AnswerWith(int key) {
        // A zero-delay timer only fires once an event loop runs, which is inside the following
        // Ask, so AnswerWith has to be called before each Ask.
        QTimer::singleShot(0, [this, key] {
            shownText_ = dialog_.ShownText();
            noVisible_ = dialog_.NoButtonVisible();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&dialog_, &press);
        });
    }

    DialogPictures pictures_;
    int language_ = 0;
    // Members are built in declaration order, so pictures_ and language_ must come before dialog_;
    // the tests change language_ later and expect the dialog to follow it.
    TYesNoDlg dialog_{pictures_, language_, nullptr};
    QString shownText_;
    bool noVisible_ = false;
};

TEST_F(YesNoDialog, ShowsTableTextsInTheChosenLanguage) {
    struct Case {
        int language, number;
        const char* text;
        bool no;
    };
    // -1 gives English; numbers 12 and 6 show only the Yes button.
    const Case cases[] = {
        {1, 2, "Willst Du die Stufe wirklich aufgeben?", true},
        {0, 2, "Do you really want to give up the level?", true},
        {-1, 2, "Do you really want to give up the level?", true},
        {1, 12, "Spiel angehalten.\nWeitermachen?", false},
        {1, 6, "Gratulation, Du hast alle Stufen gelöst.", false},
        {0, 3, "Do you really want to go?", true},
    };
    for (const Case& c : cases) {
        language_ = c.language;
        AnswerWith(Qt::Key_Y);
        EXPECT_EQ(dialog_.Ask(c.number), TYesNoDlg::kYes);
        EXPECT_EQ(shownText_, QString::fromUtf8(c.text));
        EXPECT_EQ(noVisible_, c.no) << c.number;
    }
}

TEST_F(YesNoDialog, KeysAnswerInBothButtonModes) {
    struct Case {
        int key, expected;
    };
    const Case cases[] = {
        {Qt::Key_Return, TYesNoDlg::kYes}, {Qt::Key_Enter, TYesNoDlg::kYes}, {Qt::Key_J, TYesNoDlg::kYes},
        {Qt::Key_Y, TYesNoDlg::kYes},      {Qt::Key_Escape, TYesNoDlg::kNo}, {Qt::Key_N, TYesNoDlg::kNo},
    };
    for (const Case& c : cases) {
        AnswerWith(c.key);
        // Escape and N must answer No even when only one button is shown.
        EXPECT_EQ(dialog_.Ask(1), c.expected) << c.key;  // one button
        AnswerWith(c.key);
        EXPECT_EQ(dialog_.Ask(3), c.expected) << c.key;  // two buttons
    }
}

TEST_F(YesNoDialog, CallersTextOnlyForNumbersTenAndEleven) {
    AnswerWith(Qt::Key_N);
    // A carriage return in the caller's text is shown as a line break; number 11 shows the No
    // button, number 10 does not.
    EXPECT_EQ(dialog_.AskText(11, "Line one\rline two"), TYesNoDlg::kNo);
    EXPECT_EQ(shownText_, "Line one\nline two");
    EXPECT_TRUE(noVisible_);

    AnswerWith(Qt::Key_Y);
    dialog_.AskText(10, "Mine");
    EXPECT_EQ(shownText_, "Mine");
    EXPECT_FALSE(noVisible_);

    AnswerWith(Qt::Key_Y);
    dialog_.Ask(3);
    EXPECT_EQ(shownText_, "Do you really want to go?");
    EXPECT_TRUE(noVisible_);

    // A number outside the table keeps the previous text and buttons.
    AnswerWith(Qt::Key_Y);
    // Number 99 is not in the table, so the text and buttons from Ask(3) remain.
    dialog_.Ask(99);
    EXPECT_EQ(shownText_, "Do you really want to go?");
    EXPECT_TRUE(noVisible_);
}

TEST(DialogPosition, CentresOverTheClientAreaWithoutClamping) {
    // Frame 800 x 640 at (100, 50) with a client area 600 high; dialog 319 x 158.
    EXPECT_EQ(DialogPosition(QRect(100, 50, 800, 640), 600, QSize(319, 158)), QPoint(100 + 240, 50 + 640 - 379));
    // A main window narrower than the dialog puts it left of the window.
    EXPECT_EQ(DialogPosition(QRect(0, 0, 200, 300), 280, QSize(319, 158)).x(), -59);
}

}  // namespace
}  // namespace quendle
