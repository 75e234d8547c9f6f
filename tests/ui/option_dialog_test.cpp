// The options dialog alone: its texts in both languages, each row's change,
// and the keys that close it.

#include "ui/option_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "store/settings.h"
#include "ui/dialog_pictures.h"
#include "ui/music_switch.h"
#include "ui/picture_button.h"
#include "ui/turned_label.h"

namespace quendle {
namespace {

// Music files in folder order; the switch goes on with the next one.
class FakeMusic : public MusicSwitch {
public:
    // The files stay in the order given and current_ starts at 0, so the first file is the one
    // named while music plays.
    explicit FakeMusic(std::vector<std::string> files) : files_(std::move(files)) {}
    bool MusicAvailable() const override { return !files_.empty(); }
    // An empty list gives an empty name instead of indexing into the vector.
    std::string CurrentFileName() const override { return files_.empty() ? std::string() : files_[current_]; }
    bool CycleMusic(bool musicOn) override {
        // Called with musicOn true, or with no files, it leaves the current file alone and returns
        // false; otherwise it steps on with wraparound and returns true, so with two files
        // current_ goes 0 to 1 and back to 0.
        if (musicOn || files_.empty()) return false;
        current_ = (current_ + 1) % files_.size();
        return true;
    }

private:
    std::vector<std::string> files_;
    std::size_t current_ = 0;
};

// Each test gets a fresh Settings and DialogPictures; the tests read settings_ back after clicks,
// so they rely on the dialog writing into this same object.
class OptionDialogTest : public ::testing::Test {
protected:
    Settings settings_;
    DialogPictures pictures_;
};

// One row per combination of settings, with the texts the dialog should show; language 1 is
// German, 0 English and -1 (not chosen) is expected to read as English.
struct TextCase {
    const char* name;
    int language;
    bool soundOn;
    bool musicOn;
    bool musicFiles;
    int background;
    const char* opt;
    const char* tongue;
    const char* sound;
    const char* music;
    const char* back;
    const char* okHint;
};

// background is zero-based and shown plus one, so 5 reads "Hintergrund 6"; GermanNoMusic has
// musicOn true yet expects the no-files text, because an empty file list wins over the setting.
const TextCase kTextCases[] = {
    {"GermanAllOn", 1, true, true, true, 0, "Einstellungen:", "Ich spreche deutsch.", "Geräusche sind an.",
     "Musik: theme.mid", "Hintergrund 1", "Zurück zum Spiel"},
    {"GermanAllOff", 1, false, false, true, 5, "Einstellungen:", "Ich spreche deutsch.", "Geräusche sind aus.",
     "Musik ist aus.", "Hintergrund 6", "Zurück zum Spiel"},
    {"GermanNoMusic", 1, true, true, false, 2, "Einstellungen:", "Ich spreche deutsch.", "Geräusche sind an.",
     "Keine Musikdateien vorhanden.", "Hintergrund 3", "Zurück zum Spiel"},
    {"EnglishAllOn", 0, true, true, true, 3, "Options:", "I speak English.", "Sound is on.", "Music: theme.mid",
     "Background 4", "Back to game"},
    {"EnglishAllOff", 0, false, false, true, 0, "Options:", "I speak English.", "Sound is off.", "Music is off.",
     "Background 1", "Back to game"},
    {"NotChosenIsEnglish", -1, true, false, false, 1, "Options:", "I speak English.", "Sound is on.",
     "No music files available.", "Background 2", "Back to game"},
};

TEST_F(OptionDialogTest, TextsFollowTheSettingsInTheLanguage) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        // The brace list fills the Settings fields in declaration order, replacing whatever the
        // previous case left.
        settings_ = {c.language, c.soundOn, c.musicOn, c.background, 1, {}};
        // One file when the row wants music files, none otherwise, so MusicAvailable decides both
        // the music text and whether MusicBtn is enabled.
        FakeMusic music(c.musicFiles ? std::vector<std::string>{"theme.mid"} : std::vector<std::string>{});
        TOptionDlg dialog(pictures_, settings_, music, nullptr);
        EXPECT_EQ(dialog.OptLabel->text(), QString::fromUtf8(c.opt));
        EXPECT_EQ(dialog.TongueLabel->text(), QString::fromUtf8(c.tongue));
        EXPECT_EQ(dialog.SoundLabel->text(), QString::fromUtf8(c.sound));
        EXPECT_EQ(dialog.MusicLabel->text(), QString::fromUtf8(c.music));
        EXPECT_EQ(dialog.BackLabel->text(), QString::fromUtf8(c.back));
        EXPECT_EQ(dialog.OKBtn->toolTip(), QString::fromUtf8(c.okHint));
        EXPECT_EQ(dialog.MusicBtn->isEnabled(), c.musicFiles);
    }
}

// German is set before construction, so the first checks see the German hints; the dialog size and
// the program and version labels do not depend on the language.
TEST_F(OptionDialogTest, HintsAndFixedTextsInBothLanguages) {
    FakeMusic music({"a.mid"});
    settings_.LanguageIndex = 1;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    EXPECT_EQ(dialog.size(), QSize(497, 416));
    EXPECT_EQ(dialog.ProgLabel->text(), "Quendle");
    EXPECT_EQ(dialog.VersionLabel->text(), "Version  V2.3");
    EXPECT_EQ(dialog.TongueBtn->toolTip(), "Sprache ändern");
    EXPECT_EQ(dialog.SoundBtn->toolTip(), "Geräusche ein- und ausschalten.");
    EXPECT_EQ(dialog.MusicBtn->toolTip(), "Musik ein- und ausschalten.");
    EXPECT_EQ(dialog.BackBtn->toolTip(), "Hintergrund ändern");
    settings_.LanguageIndex = 0;
    // After the language in settings_ changes, ApplyOptionTexts is called so the same dialog shows
    // the English hints.
    dialog.ApplyOptionTexts();
    EXPECT_EQ(dialog.TongueBtn->toolTip(), "Change language");
    EXPECT_EQ(dialog.SoundBtn->toolTip(), "Sound on or off");
    EXPECT_EQ(dialog.MusicBtn->toolTip(), "Music on or off.");
    EXPECT_EQ(dialog.BackBtn->toolTip(), "Change background");
}

// Starting from -1, the clicks give 0, then 1, then 0; each of the three clicks emits
// LanguageChanged once.
TEST_F(OptionDialogTest, LanguageButtonTurnsUnchosenIntoEnglishThenAlternates) {
    NoMusic music;
    settings_.LanguageIndex = -1;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    QSignalSpy changed(&dialog, &TOptionDlg::LanguageChanged);
    dialog.TongueBtn->click();
    EXPECT_EQ(settings_.LanguageIndex, 0);
    EXPECT_EQ(dialog.TongueLabel->text(), "I speak English.");
    dialog.TongueBtn->click();
    EXPECT_EQ(settings_.LanguageIndex, 1);
    EXPECT_EQ(dialog.TongueLabel->text(), "Ich spreche deutsch.");
    // Changing the language also rewrites the music row, here to the German no-files text.
    EXPECT_EQ(dialog.MusicLabel->text(), "Keine Musikdateien vorhanden.");
    dialog.TongueBtn->click();
    EXPECT_EQ(settings_.LanguageIndex, 0);
    EXPECT_EQ(changed.count(), 3);
}

// Index 4 steps to 5 (shown "Background 6"), then wraps to 0 (shown "Background 1"); each click
// emits BackgroundChanged.
TEST_F(OptionDialogTest, BackgroundButtonWrapsFromSixToOne) {
    NoMusic music;
    settings_.BackgroundIndex = 4;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    QSignalSpy changed(&dialog, &TOptionDlg::BackgroundChanged);
    dialog.BackBtn->click();
    EXPECT_EQ(settings_.BackgroundIndex, 5);
    EXPECT_EQ(dialog.BackLabel->text(), "Background 6");
    dialog.BackBtn->click();
    EXPECT_EQ(settings_.BackgroundIndex, 0);
    EXPECT_EQ(dialog.BackLabel->text(), "Background 1");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(OptionDialogTest, SoundButtonToggles) {
    NoMusic music;
    settings_.LanguageIndex = 1;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    dialog.SoundBtn->click();
    EXPECT_FALSE(settings_.SoundOn);
    EXPECT_EQ(dialog.SoundLabel->text(), "Geräusche sind aus.");
    dialog.SoundBtn->click();
    EXPECT_TRUE(settings_.SoundOn);
    EXPECT_EQ(dialog.SoundLabel->text(), "Geräusche sind an.");
}

// With two files the first click turns music off, and the second turns it on again with b.mid, the
// file after a.mid.
TEST_F(OptionDialogTest, MusicButtonGoesOffThenOnWithTheNextFile) {
    FakeMusic music({"a.mid", "b.mid"});
    settings_.LanguageIndex = 0;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    EXPECT_EQ(dialog.MusicLabel->text(), "Music: a.mid");
    dialog.MusicBtn->click();
    EXPECT_FALSE(settings_.MusicOn);
    EXPECT_EQ(dialog.MusicLabel->text(), "Music is off.");
    dialog.MusicBtn->click();
    EXPECT_TRUE(settings_.MusicOn);
    EXPECT_EQ(dialog.MusicLabel->text(), "Music: b.mid");
}

TEST_F(OptionDialogTest, WithoutMusicTheButtonIsDisabledAndDoesNothing) {
    NoMusic music;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    EXPECT_FALSE(dialog.MusicBtn->isEnabled());
    dialog.MusicBtn->click();  // a disabled button ignores the click
    EXPECT_TRUE(settings_.MusicOn);
    EXPECT_EQ(dialog.MusicLabel->text(), "No music files available.");
}

// Escape, N, Space and Q must leave the dialog open; Return, keypad Enter, and J or Y with or
// without Shift must accept it.
TEST_F(OptionDialogTest, EnterJAndYCloseButEscapeAndOtherKeysDoNot) {
    NoMusic music;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_N, Qt::Key_Space, Qt::Key_Q}) {
        dialog.show();
        QTest::keyClick(&dialog, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The dialog is shown again before each press because the previous accepting key hid it.
    for (const Press press : {Press{Qt::Key_Return, Qt::NoModifier}, Press{Qt::Key_Enter, Qt::KeypadModifier},
                              Press{Qt::Key_J, Qt::NoModifier}, Press{Qt::Key_J, Qt::ShiftModifier},
                              Press{Qt::Key_Y, Qt::NoModifier}, Press{Qt::Key_Y, Qt::ShiftModifier}}) {
        dialog.show();
        QTest::keyClick(&dialog, press.key, press.modifiers);
        EXPECT_FALSE(dialog.isVisible()) << press.key;
        // Closing by key counts as accepting, not rejecting.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(OptionDialogTest, OkButtonCloses) {
    NoMusic music;
    TOptionDlg dialog(pictures_, settings_, music, nullptr);
    dialog.show();
    dialog.OKBtn->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace quendle
