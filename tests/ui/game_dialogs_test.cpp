/*
 * Checks the save, load-game, film and info dialogs on their own, without a main window. It covers
 * the fixed geometry of their widgets, their texts and tooltips in each language, and which keys,
 * clicks and name checks end a modal Execute call with which result. Each test builds a dialog
 * over the fixture's pictures and language variable, queues in a DialogScript the steps to run
 * once the dialog is showing, then calls Execute and checks the returned code and the out
 * parameter. Several tests change language_ after construction and expect the next Execute to show
 * the new language, so a dialog must read that variable at each Execute rather than keep the value
 * it had when built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "dialog_script.h"
#include "ui/dialog_pictures.h"
#include "ui/info_dialog.h"
#include "ui/load_film_dialog.h"
#include "ui/load_game_dialog.h"
#include "ui/picture_button.h"
#include "ui/save_game_dialog.h"

namespace quendle {
namespace {

// geometry() is relative to the widget's parent, so the expected rectangles below are positions
// inside the dialog only while each checked widget is a direct child of the dialog.
QRect InDialog(const QWidget* w) {
    return w->geometry();
}

// sendEvent delivers the press synchronously to the target itself, the dialog, and not to its
// focused line edit as QTest::keyClick on the edit would. No release follows. The text argument
// carries the typed character, so a case can tell "J" from "j" under the same key code.
void Press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Each test builds its dialogs over these shared pictures and this language number. Tests assign
// language_ between Execute calls to switch the language of a dialog that already exists.
class GameDialogs : public ::testing::Test {
protected:
    DialogPictures pictures_;
    // In the expectations below, 0 shows the English texts and 1 the German ones.
    int language_ = 0;
};

TEST_F(GameDialogs, SaveDialogLayoutAndTextsInBothLanguages) {
    TSaveGameDlg dialog(pictures_, language_, nullptr);
    // The layout is fixed to the pixel: moving or resizing any widget in the dialog means updating
    // these sizes and rectangles.
    EXPECT_EQ(dialog.size(), QSize(357, 187));
    EXPECT_EQ(InDialog(dialog.AskLabel), QRect(24, 24, 309, 38));
    EXPECT_EQ(InDialog(dialog.NameEdit), QRect(24, 75, 309, 26));
    EXPECT_EQ(InDialog(dialog.CancelBtn), QRect(240, 128, 50, 50));
    EXPECT_EQ(InDialog(dialog.OKBtn), QRect(296, 127, 50, 50));
    // The dialog is expected to have no window frame.
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    struct Case {
        int language;
        const char *ask, *ok;
    };
    // The -1 case is no known language and is expected to show the same English texts as 0.
    const Case cases[] = {
        {1, "Unter welchem Namen soll ich das Spiel speichern?", "Name akzeptieren"},
        {0, "Enter the name of the game to save!", "Accept name"},
        {-1, "Enter the name of the game to save!", "Accept name"},
    };
    // The same dialog object is reused for every case, so each Execute has to set its texts from
    // the current language again.
    for (const Case& c : cases) {
        language_ = c.language;
        QString name = "Blue";
        QString shownName;
        DialogScript script;
        // The step records what the name field shows when the dialog opens, then cancels. This
        // proves Execute fills the field from the name it is passed.
        script.Then<TSaveGameDlg>([&](TSaveGameDlg* d) {
            shownName = d->NameEdit->text();
            d->CancelBtn->click();
        });
        // Cancel both ends Execute with kCancel and leaves the caller's name untouched, as the
        // check at the end of the loop confirms.
        EXPECT_EQ(dialog.Execute(name), TSaveGameDlg::kCancel);
        EXPECT_EQ(shownName, "Blue");
        EXPECT_EQ(dialog.AskLabel->text(), QString::fromUtf8(c.ask));
        EXPECT_EQ(dialog.OKBtn->toolTip(), QString::fromUtf8(c.ok));
        // Only the OK button carries a tooltip; Cancel's stays empty in every language.
        EXPECT_TRUE(dialog.CancelBtn->toolTip().isEmpty());
        EXPECT_EQ(name, "Blue");
    }
}

TEST_F(GameDialogs, SaveDialogOkButtonTakesTheTypedName) {
    TSaveGameDlg dialog(pictures_, language_, nullptr);
    QString name = "Blue";
    DialogScript script;
    script.Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        d->NameEdit->clear();
        QTest::keyClicks(d->NameEdit, "Jenny");  // J and n are letters in the field
        // Return and Escape are sent to the line edit, not to the dialog. Unlike the dialog-level
        // keys in the next test, they must leave the dialog open, which the following check
        // asserts.
        QTest::keyClick(d->NameEdit, Qt::Key_Return);
        QTest::keyClick(d->NameEdit, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible()) << "Enter or Escape in the name field ended the dialog";
        d->OKBtn->click();
    });
    // Only the OK button copies the field's text into name: "Blue" becomes "Jenny".
    EXPECT_EQ(dialog.Execute(name), TSaveGameDlg::kOk);
    EXPECT_EQ(name, "Jenny");
}

TEST_F(GameDialogs, SaveDialogKeysOnTheDialogAnswerWithoutTakingTheName) {
    struct Case {
        int key;
        const char* text;
        int result;
    };
    // Return and Enter act like OK, and J or Y in either case answer yes. Escape and N in either
    // case act like Cancel. Any other key, such as Q, is ignored.
    const Case cases[] = {
        {Qt::Key_Return, "\r", TSaveGameDlg::kOk},
        {Qt::Key_Enter, "\r", TSaveGameDlg::kOk},
        {Qt::Key_J, "J", TSaveGameDlg::kOk},
        {Qt::Key_J, "j", TSaveGameDlg::kOk},
        {Qt::Key_Y, "Y", TSaveGameDlg::kOk},
        {Qt::Key_Y, "y", TSaveGameDlg::kOk},
        {Qt::Key_Escape, "\x1b", TSaveGameDlg::kCancel},
        {Qt::Key_N, "N", TSaveGameDlg::kCancel},
        {Qt::Key_N, "n", TSaveGameDlg::kCancel},
    };
    // One dialog serves all nine cases, so every key must leave it ready for the next Execute.
    TSaveGameDlg dialog(pictures_, language_, nullptr);
    for (const Case& c : cases) {
        QString name = "Blue";
        DialogScript script;
        script.Then<TSaveGameDlg>([&](TSaveGameDlg* d) {
            // The field is filled first so that the check below can prove a yes key does not take
            // the typed text.
            d->NameEdit->setText("Typed");
            Press(d, Qt::Key_Q, "q");  // any other key does nothing
            // ASSERT_TRUE inside the lambda only returns from the lambda. A failure skips the key
            // press but not the rest of the test.
            ASSERT_TRUE(d->isVisible());
            Press(d, c.key, QString::fromLatin1(c.text));
        });
        EXPECT_EQ(dialog.Execute(name), c.result) << c.text;
        // Even the keys that return kOk leave name as "Blue": the typed "Typed" is never copied,
        // unlike with the OK button in the test above.
        EXPECT_EQ(name, "Blue") << c.text;
    }
}

TEST_F(GameDialogs, SaveDialogStaysOpenWhenTheNameIsRefused) {
    TSaveGameDlg dialog(pictures_, language_, nullptr);
    QStringList checked;
    // The check receives the typed text on every OK click. A false result keeps the dialog open,
    // and a true one lets OK end it. Here any name containing a slash is refused.
    dialog.SetNameCheck([&](const QString& typed) {
        checked << typed;
        return !typed.contains('/');
    });
    QString name;
    DialogScript script;
    script.Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        d->NameEdit->setText("../Blue");
        d->OKBtn->click();
        // "../Blue" was refused, so the dialog must still be showing before the second try.
        ASSERT_TRUE(d->isVisible());
        d->NameEdit->setText("Blue");
        d->OKBtn->click();
    });
    EXPECT_EQ(dialog.Execute(name), TSaveGameDlg::kOk);
    EXPECT_EQ(name, "Blue");
    // Both attempts reached the check in the order they were made. Only the accepted second one
    // was written to name.
    EXPECT_EQ(checked, (QStringList{"../Blue", "Blue"}));
}

TEST_F(GameDialogs, LoadGameDialogListsTheGamesAndNeedsAChoice) {
    TLoadGameDlg dialog(pictures_, language_, nullptr);
    EXPECT_EQ(dialog.size(), QSize(357, 416));
    EXPECT_EQ(InDialog(dialog.WhatLabel), QRect(20, 24, 274, 19));
    EXPECT_EQ(InDialog(dialog.NameListBox), QRect(24, 52, 309, 281));
    EXPECT_EQ(InDialog(dialog.CancelBtn), QRect(240, 356, 50, 50));
    EXPECT_EQ(InDialog(dialog.OKBtn), QRect(296, 355, 50, 50));

    // Set before Execute, so the German texts checked after the call come from this run.
    language_ = 1;
    QString chosen = "unchanged";
    DialogScript script;
    script.Then<TLoadGameDlg>([](TLoadGameDlg* d) {
        // The rows keep the order they were passed in: "abc" stays at index 2 after "Green".
        ASSERT_EQ(d->NameListBox->count(), 3);
        EXPECT_EQ(d->NameListBox->item(0)->text(), "Blue");
        EXPECT_EQ(d->NameListBox->item(2)->text(), "abc");
        EXPECT_FALSE(d->OKBtn->isEnabled());  // nothing chosen yet
        // Clicking the disabled OK does nothing, so the dialog is still open on the next line.
        d->OKBtn->click();
        ASSERT_TRUE(d->isVisible());
        d->NameListBox->setCurrentRow(2);
        EXPECT_TRUE(d->OKBtn->isEnabled());
        d->OKBtn->click();
    });
    // With row 2 current, OK writes that row's text into chosen.
    EXPECT_EQ(dialog.Execute({"Blue", "Green", "abc"}, chosen), TLoadGameDlg::kOk);
    EXPECT_EQ(chosen, "abc");
    EXPECT_EQ(dialog.WhatLabel->text(), "Welches Spiel soll geladen werden?");
    EXPECT_EQ(dialog.OKBtn->toolTip(), QString::fromUtf8("Gewähltes Spiel Laden"));

    language_ = 0;
    script.Then<TLoadGameDlg>([](TLoadGameDlg* d) {
        const QListWidgetItem* item = d->NameListBox->item(1);
        const QRect r = d->NameListBox->visualItemRect(item);
        // A double click: the first click, then the second one as a double click.
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
        // The double click on row 1 chooses it and ends the dialog with kOk at once, with no OK
        // click.
        QTest::mouseDClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    EXPECT_EQ(dialog.Execute({"Blue", "Green"}, chosen), TLoadGameDlg::kOk);
    EXPECT_EQ(chosen, "Green");
    EXPECT_EQ(dialog.WhatLabel->text(), "Which game shall be loaded?");
    EXPECT_EQ(dialog.OKBtn->toolTip(), "Load selected game");

    // This reuses the same script object for a third Execute of the same dialog.
    script.Then<TLoadGameDlg>([](TLoadGameDlg* d) {
        d->NameListBox->setCurrentRow(0);
        d->CancelBtn->click();
    });
    // Cancel leaves chosen as the previous run set it, "Green", even though row 0 had been made
    // current.
    EXPECT_EQ(dialog.Execute({"Blue"}, chosen), TLoadGameDlg::kCancel);
    EXPECT_EQ(chosen, "Green");
}

TEST_F(GameDialogs, FilmDialogChoosesWithOneClick) {
    TLoadFilmDlg dialog(pictures_, language_, nullptr);
    EXPECT_EQ(dialog.size(), QSize(357, 416));
    EXPECT_EQ(InDialog(dialog.WhatLabel), QRect(20, 24, 281, 19));
    EXPECT_EQ(InDialog(dialog.NameListBox), QRect(24, 52, 309, 281));
    EXPECT_EQ(InDialog(dialog.CancelBtn), QRect(296, 356, 50, 50));

    // -1 is a marker that shows whether Execute wrote anything.
    int position = -1;
    DialogScript script;
    script.Then<TLoadFilmDlg>([](TLoadFilmDlg* d) {
        const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(2));
        // A single click on a row is enough here: it ends the dialog with no OK click.
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    // The click on row 2 sets position to that row's index, 2, and Execute returns kOk.
    EXPECT_EQ(dialog.Execute({"Original - 57 moves", "Blue - 48 moves", "Blue - 50 moves"}, position),
              TLoadFilmDlg::kOk);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(dialog.WhatLabel->text(), "What solution shall be shown?");
    EXPECT_EQ(dialog.CancelBtn->toolTip(), "Don't show any solution");

    language_ = 1;
    position = -1;
    script.Then<TLoadFilmDlg>([](TLoadFilmDlg* d) { d->CancelBtn->click(); });
    EXPECT_EQ(dialog.Execute({"Original - 57 Züge"}, position), TLoadFilmDlg::kCancel);
    // Cancel leaves position at the -1 it had before the call.
    EXPECT_EQ(position, -1);
    EXPECT_EQ(dialog.WhatLabel->text(), QString::fromUtf8("Welche Lösung soll gezeigt werden?"));
    EXPECT_EQ(dialog.CancelBtn->toolTip(), "Keine Lösung zeigen");
}

// Each dialog is run once per language so that its labels hold that language's text before they
// are measured. The wrapping ask label is checked with heightForWidth at its current width. The
// one-line question labels are checked by the advance width of their text against the label width.
TEST_F(GameDialogs, QuestionsFitTheirLabelsInBothLanguages) {
    TSaveGameDlg save(pictures_, language_, nullptr);
    TLoadGameDlg load(pictures_, language_, nullptr);
    TLoadFilmDlg film(pictures_, language_, nullptr);
    for (int language : {0, 1}) {
        language_ = language;
        DialogScript script;
        // The three steps are used in order, one per Execute call below.
        script.Then<TSaveGameDlg>([](TSaveGameDlg* d) { d->CancelBtn->click(); })
            .Then<TLoadGameDlg>([](TLoadGameDlg* d) { d->CancelBtn->click(); })
            .Then<TLoadFilmDlg>([](TLoadFilmDlg* d) { d->CancelBtn->click(); });
        QString name;
        save.Execute(name);
        // Empty lists are enough, since only the labels are measured.
        load.Execute({}, name);
        int position = 0;
        film.Execute({}, position);
        EXPECT_LE(save.AskLabel->heightForWidth(save.AskLabel->width()), save.AskLabel->height()) << language;
        for (const QLabel* label : {load.WhatLabel, film.WhatLabel})
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
    }
}

TEST_F(GameDialogs, ListsShowNoRowAsChosenBeforeAClick) {
    TLoadGameDlg dialog(pictures_, language_, nullptr);
    DialogScript script;
    script.Then<TLoadGameDlg>([](TLoadGameDlg* d) {
        // The wait lets show-time handling run before the check, so a row that became current
        // during showing would be caught.
        QTest::qWait(50);  // whatever the window system does on showing
        // No row may be current before the player picks one, so OK stays disabled.
        EXPECT_EQ(d->NameListBox->currentRow(), -1);
        EXPECT_FALSE(d->OKBtn->isEnabled());
        d->CancelBtn->click();
    });
    QString chosen;
    dialog.Execute({"Blue", "abc"}, chosen);
}

TEST_F(GameDialogs, InformationIsDrawnOnTheDialogPanelInTheLanguage) {
    const struct {
        int language;
        const char* start;
    } cases[] = {{0, "The font is a renamed version"}, {1, "Die Schrift ist eine umbenannte Fassung"}};
    for (const auto& c : cases) {
        language_ = c.language;
        // A new dialog is built after language_ is set in each round, so this dialog is
        // constructed in the language of that case.
        TInfoDlg dialog(pictures_, language_, nullptr);
        // A zero-delay timer fires inside the event loop that Execute runs, once the dialog is up.
        // It grabs the drawn dialog and then closes it with Return.
        QTimer::singleShot(0, [&dialog] {
            const QImage shot = dialog.grab().toImage();
            // The panel's colour, not a plain window's grey.
            EXPECT_EQ(shot.pixelColor(4, 4), QColor(38, 52, 84));
            EXPECT_EQ(shot.pixelColor(380, 90), QColor(20, 30, 56));
            // Return ends Execute, and afterwards the dialog is expected to be hidden.
            Press(&dialog, Qt::Key_Return);
        });
        dialog.Execute();
        // The credits text differs by language, while the title is the same in both.
        EXPECT_TRUE(dialog.CreditsLabel->text().startsWith(c.start)) << c.language;
        EXPECT_EQ(dialog.TitleLabel->text(), "Quendle V2.3");
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
}  // namespace quendle
