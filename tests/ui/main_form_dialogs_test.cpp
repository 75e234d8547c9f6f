// The options dialog and the help as the main window opens them: changes
// show at once, and the help opens at the start page of the language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <functional>

#include "level/chiffre.h"
#include "level_fixture.h"
#include "media/help_browser.h"
#include "media/help_display.h"
#include "media/help_window.h"
#include "pieces/picture_containers.h"
#include "dialog_script.h"
#include "flat_pictures.h"
#include "ui/main_form.h"
#include "ui/option_dialog.h"
#include "ui/picture_button.h"
#include "ui/play_field_widget.h"
#include "ui/save_game_dialog.h"
#include "ui/tongue_dialog.h"
#include "ui/tool_bar.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// Band n of the background sheet: a light tile and its dark twin.
QRgb LightTile(int band) {
    // qRgb sets the alpha to full, so the mask strips it. This lets these values be compared with
    // pixels read back from grabs, which are masked the same way. Band 5 gives red 220, green 200,
    // blue 100.
    return qRgb(40 * band + 20, 200, 100) & 0xffffff;
}
QRgb DarkTile(int band) {
    // The red step is the same as for the light tile, and green and blue are halved, so the light
    // and dark pixels of one band always differ. Band 0 gives red 10, green 100, blue 50.
    return qRgb(40 * band + 10, 100, 50) & 0xffffff;
}

QImage BackgroundSheet() {
    // The sheet has six bands of 100 rows each. In every band the left 100 columns hold the light
    // tile and the right 100 the dark one. The tests expect background index n to use band n.
    QImage sheet(200, 600, QImage::Format_RGB32);
    for (int band = 0; band < 6; ++band)
        for (int y = 100 * band; y < 100 * band + 100; ++y)
            for (int x = 0; x < 200; ++x) sheet.setPixel(x, y, x < 100 ? LightTile(band) : DarkTile(band));
    return sheet;
}

const char* const kLevels[] = {"NFirst", "SRR", "F   D", "B0200", "C0000"};

// Runs `act` on the modal dialog of type T once it is open.
template <typename T>
void OnNextDialog(std::function<void(T&)> act) {
    // The zero-delay timer fires once the caller's next modal loop runs, when the active modal
    // widget is the dialog. ASSERT_NE inside the lambda only leaves the lambda, so act is skipped
    // when no dialog of type T is active.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class MainFormDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallFlatPictures();
        // The banded sheet replaces the background picture before any form reads it, so pixels on
        // the board and the toolbar reveal which band is drawn.
        pictures_.Set("main/background", BackgroundSheet());
        test::WriteLevelFile(dir_.filePath("qndl.dat").toStdString(), kLevels);
        // The help engine's register goes to the player's cache: here a folder of the test's own.
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    }

    void InstallHelp() {
        // The real help collection is copied next to the level file. Without this copy the form
        // reports the help as missing, as the last test expects.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUENDLE_GAME_DIR "/qndl.qch"), dir_.filePath("qndl.qch")));
    }

    std::unique_ptr<TMainForm> Open(int language, int background = 0) {
        {
            // This QSettings lives only in the inner scope, so language and background are in the
            // file before the form's own QSettings opens it.
            QSettings store(SettingsPath(), QSettings::IniFormat);
            store.setValue("V2/common/tongue", language);
            store.setValue("V2/common/back", background);
        }
        store_ = std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
        // The form keeps a reference to store_, which therefore has to live at least as long as
        // the form.
        auto form = std::make_unique<TMainForm>(dir_.path(), *store_, 1, pictures_);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    QString SettingsPath() const { return dir_.filePath("settings/quendle.ini"); }
    // Both helpers read one pixel and mask it like the tile colours. The board pixel is expected
    // to be a light tile and the toolbar pixel a dark one.
    static QRgb BoardPixel(TMainForm& form) { return form.Box().grab().toImage().pixel(10, 10) & 0xffffff; }
    static QRgb ToolBarPixel(TMainForm& form) { return form.Tools().grab().toImage().pixel(1, 1) & 0xffffff; }

    QTemporaryDir dir_, cache_;
    DialogPictures pictures_;
    std::unique_ptr<QSettings> store_;
};

TEST_F(MainFormDialogsTest, LanguageChangeShowsAtOnceInHintsCaptionAndTitle) {
    auto form = Open(1);
    // Language 1 starts the window in German.
    ASSERT_EQ(form->Tools().LevelLabel->text(), "Stufe:");
    OnNextDialog<TOptionDlg>([&form](TOptionDlg& dialog) {
        // A single click switches German to English. The checks below run while the dialog is
        // still open.
        dialog.TongueBtn->click();
        // Still inside the dialog, the window speaks English already.
        EXPECT_EQ(form->LanguageIndex(), 0);
        EXPECT_EQ(form->Tools().LevelLabel->text(), "Level:");
        EXPECT_EQ(form->Tools().OptionBtn->toolTip(), "I want to modify the options.");
        EXPECT_EQ(form->windowTitle(), "Quendle V2.3  -  Game:  Noname  -  Level:  First");
        EXPECT_EQ(dialog.OptLabel->text(), "Options:");
        // Return accepts the options dialog, which ends the click at the bottom of this test.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // The click blocks in the dialog's modal loop until the step above accepts it.
    form->Tools().OptionBtn->click();
    EXPECT_FALSE(form->Options().isVisible());
    // The message dialog speaks the new language too.
    OnNextDialog<TYesNoDlg>([](TYesNoDlg& dialog) {
        EXPECT_EQ(dialog.ShownText(), "Do you really want to go?");
        QTest::keyClick(&dialog, Qt::Key_N);
    });
    // close first asks whether to quit, and the step above answers No.
    form->close();
}

// Start-up builds no dialog; each is made when first opened and then kept.
TEST_F(MainFormDialogsTest, DialogsAreMadeWhenFirstOpenedAndKept) {
    auto form = Open(0);
    EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
    // The options dialog is opened twice to show that the second open reuses the first dialog.
    for (int round = 0; round < 2; ++round) {
        OnNextDialog<TOptionDlg>([](TOptionDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
        form->Tools().OptionBtn->click();
    }
    EXPECT_EQ(form->findChildren<TOptionDlg*>().size(), 1);
    // Only the options dialog was ever opened, so no other dialog may exist yet.
    EXPECT_TRUE(form->findChildren<TYesNoDlg*>().isEmpty());
    EXPECT_TRUE(form->findChildren<TSaveGameDlg*>().isEmpty());
}

TEST_F(MainFormDialogsTest, OptionsOpenCentredOverTheWindowWithTheCurrentSettings) {
    auto form = Open(1, 3);
    OnNextDialog<TOptionDlg>([&form](TOptionDlg& dialog) {
        // The dialog is expected at the position that DialogPosition gives for the window's frame,
        // its height and the dialog's own frame size.
        EXPECT_EQ(dialog.pos(), DialogPosition(form->frameGeometry(), form->height(), dialog.frameGeometry().size()));
        // Background index 3 is shown as number 4, since the label counts from 1.
        EXPECT_EQ(dialog.BackLabel->text(), "Hintergrund 4");
        // The temporary folder holds no music files, so the label says so and the music button is
        // disabled.
        EXPECT_EQ(dialog.MusicLabel->text(), "Keine Musikdateien vorhanden.");
        EXPECT_FALSE(dialog.MusicBtn->isEnabled());
        // Escape must not close the options dialog; only OK does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.OKBtn->click();
    });
    form->OptionBtnClick();
    EXPECT_FALSE(form->Options().isVisible());
}

TEST_F(MainFormDialogsTest, BackgroundChangeRedrawsBoardAndToolBarAtOnce) {
    // Background 5 is the last of the six bands, so one click on the background button wraps to 0.
    auto form = Open(0, 5);
    EXPECT_EQ(BoardPixel(*form), LightTile(5));
    EXPECT_EQ(ToolBarPixel(*form), DarkTile(5));
    OnNextDialog<TOptionDlg>([&form](TOptionDlg& dialog) {
        dialog.BackBtn->click();
        EXPECT_EQ(form->CurrentSettings().BackgroundIndex, 0);
        EXPECT_EQ(dialog.BackLabel->text(), "Background 1");
        // Board and toolbar are redrawn while the dialog is still open.
        EXPECT_EQ(BoardPixel(*form), LightTile(0));
        EXPECT_EQ(ToolBarPixel(*form), DarkTile(0));
        dialog.accept();
    });
    form->OptionBtnClick();
}

TEST_F(MainFormDialogsTest, ChangedOptionsAreStoredOnlyWhenTheGameCloses) {
    auto form = Open(1, 2);
    OnNextDialog<TOptionDlg>([](TOptionDlg& dialog) {
        dialog.TongueBtn->click();
        dialog.SoundBtn->click();
        dialog.BackBtn->click();
        dialog.accept();
    });
    form->OptionBtnClick();
    // The store still holds the start values after the dialog closes: the changes are kept in
    // memory until close.
    EXPECT_EQ(store_->value("V2/common/back").toInt(), 2);
    EXPECT_EQ(store_->value("V2/common/tongue").toInt(), 1);
    DialogScript script;
    // Closing first asks whether to quit, answered Yes, and then offers to save the game, which is
    // cancelled.
    script.Then<TYesNoDlg>([](TYesNoDlg* dialog) { QTest::keyClick(dialog, Qt::Key_Y); })
        .Then<TSaveGameDlg>([](TSaveGameDlg* dialog) { dialog->CancelBtn->click(); });
    ASSERT_TRUE(form->close());
    // A fresh QSettings reads the file back. Language 1 has toggled to 0, background 2 has stepped
    // to 3, and sound is off.
    QSettings stored(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("V2/common/back").toInt(), 3);
    EXPECT_EQ(stored.value("V2/common/tongue").toInt(), 0);
    EXPECT_FALSE(stored.value("V2/common/sound").toBool());
}

TEST_F(MainFormDialogsTest, HelpOpensAtTheStartPageOfTheLanguage) {
    InstallHelp();
    struct Case {
        int language;
        const char* page;
        const char* title;
    };
    // -1 stores no language. The first start then shows the language dialog, and help falls back
    // to the English pages.
    for (const Case c : {Case{1, "/help/de/index.html", "Quendle – Spielregeln"},
                         Case{0, "/help/en/index.html", "Quendle – Rules of the Game"},
                         Case{-1, "/help/en/index.html", "Quendle – Rules of the Game"}}) {
        SCOPED_TRACE(c.language);
        // Not chosen: the first start's language dialog is closed without a choice.
        if (c.language == -1) OnNextDialog<TTongueDlg>([](TTongueDlg& dialog) { dialog.reject(); });
        // For -1 the step queued just above rejects the language dialog that this start opens.
        auto form = Open(c.language);
        // A rejected language dialog leaves the form's index at -1.
        ASSERT_EQ(form->LanguageIndex(), c.language);
        form->Tools().RulesBtn->click();
        HelpWindow* help = form->Help().Window();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->Browser().source().path(), c.page);
        EXPECT_EQ(help->windowTitle(), QString::fromUtf8(c.title));
        // More than 100 characters of plain text show that the page content really loaded, not
        // only the address.
        EXPECT_TRUE(help->Browser().toPlainText().size() > 100);
    }
}

TEST_F(MainFormDialogsTest, HelpWindowIsReusedAndClosesWithTheGame) {
    InstallHelp();
    auto form = Open(1);
    // Help is opened first in German, before the switch below.
    form->RulesBtnClick();
    HelpWindow* help = form->Help().Window();
    ASSERT_NE(help, nullptr);
    // The player switches to English and asks again: the same window, now in English.
    OnNextDialog<TOptionDlg>([](TOptionDlg& dialog) {
        dialog.TongueBtn->click();
        dialog.accept();
    });
    form->OptionBtnClick();
    form->RulesBtnClick();
    // The same window object comes back, now showing the English start page with English buttons.
    EXPECT_EQ(form->Help().Window(), help);
    EXPECT_EQ(help->Browser().source().path(), "/help/en/index.html");
    EXPECT_EQ(help->HomeButton->text(), "Home");
    DialogScript script;
    script.Then<TYesNoDlg>([](TYesNoDlg* dialog) { QTest::keyClick(dialog, Qt::Key_Y); })
        .Then<TSaveGameDlg>([](TSaveGameDlg* dialog) { dialog->CancelBtn->click(); });
    ASSERT_TRUE(form->close());
    // Closing the game hides the help window as well.
    EXPECT_FALSE(help->isVisible());
}

TEST_F(MainFormDialogsTest, HelpOpensWideEnoughForEveryPageAndKeepsTheSizeThePlayerGaveIt) {
    InstallHelp();
    auto form = Open(0);
    form->RulesBtnClick();
    HelpWindow* help = form->Help().Window();
    ASSERT_NE(help, nullptr);
    HelpBrowser& browser = help->Browser();
    for (const char* page : {"turnstiles.html", "water-blocks.html", "goal.html"}) {
        // Each page name is resolved against the current source, so it reaches a sibling page in
        // the same language folder.
        browser.setSource(browser.source().resolved(QUrl(page)));
        // Processing events lets the new page lay out before the scroll bar range is read.
        QApplication::processEvents();
        EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0) << page << " scrolls sideways";
    }
    // The size set here is expected back when help is opened after the next start, so it must be
    // stored when the game closes.
    help->resize(900, 650);
    DialogScript script;
    script.Then<TYesNoDlg>([](TYesNoDlg* dialog) { QTest::keyClick(dialog, Qt::Key_Y); })
        .Then<TSaveGameDlg>([](TSaveGameDlg* dialog) { dialog->CancelBtn->click(); });
    ASSERT_TRUE(form->close());

    // A new form over the same settings file is the next start of the game.
    form = Open(0);
    form->RulesBtnClick();
    ASSERT_NE(form->Help().Window(), nullptr);
    EXPECT_EQ(form->Help().Window()->size(), QSize(900, 650));
}

TEST_F(MainFormDialogsTest, MissingHelpFileIsToldInTheLanguage) {
    for (const int language : {1, 0}) {
        auto form = Open(language);
        QString shown;
        OnNextDialog<TYesNoDlg>([&shown](TYesNoDlg& dialog) {
            shown = dialog.ShownText();
            // The missing file is told in a message dialog that shows only one button.
            EXPECT_FALSE(dialog.NoButtonVisible());
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        form->Tools().RulesBtn->click();
        EXPECT_EQ(shown, language == 1 ? "Die Hilfedatei qndl.qch fehlt.\nBitte installiere das Spiel neu."
                                       : "The help file qndl.qch is missing.\nPlease install the game again.");
        // No help window is made when the file is missing.
        EXPECT_EQ(form->Help().Window(), nullptr);
    }
}

}  // namespace
}  // namespace quendle
