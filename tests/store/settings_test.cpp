/*
 * Checks that ReadSettings and WriteSettings carry a Settings value through an INI-format
 * QSettings file in a temporary folder. It also checks that absent or unusable keys give the
 * defaults, and that ClampLevel keeps a level number between 1 and the level count. Each
 * round-trip test writes through one QSettings object inside its own scope, which ends before a
 * second object on the same path reads the values back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "store/settings.h"

namespace quendle {
namespace {

class SettingsStore : public ::testing::Test {
protected:
    // Every test gets a new fixture and so its own QTemporaryDir. The INI file does not exist
    // there until something writes it.
    QString Path() const { return dir_.filePath("quendle.ini"); }
    QTemporaryDir dir_;
};

// With no file at all, every field must come back with its default. LanguageIndex stays -1 here,
// unlike the 0 that an out-of-range stored index gets.
TEST_F(SettingsStore, MissingSettingsGiveTheDefaults) {
    QSettings store(Path(), QSettings::IniFormat);
    const Settings s = ReadSettings(store);
    EXPECT_EQ(s.LanguageIndex, -1);
    EXPECT_TRUE(s.SoundOn);
    EXPECT_TRUE(s.MusicOn);
    EXPECT_EQ(s.BackgroundIndex, 0);
    EXPECT_EQ(s.LevelNumber, 1);
    EXPECT_TRUE(s.GameName.isEmpty());
}

TEST_F(SettingsStore, WrittenSettingsReadBackInANewStore) {
    Settings written;
    written.LanguageIndex = 1;
    written.SoundOn = false;
    written.MusicOn = false;
    written.BackgroundIndex = 5;
    written.LevelNumber = 42;
    written.GameName = QString::fromUtf8("Jörg's game");
    {
        QSettings store(Path(), QSettings::IniFormat);
        WriteSettings(store, written);
    }
    QSettings store(Path(), QSettings::IniFormat);
    const Settings read = ReadSettings(store);
    EXPECT_EQ(read.LanguageIndex, 1);
    EXPECT_FALSE(read.SoundOn);
    EXPECT_FALSE(read.MusicOn);
    EXPECT_EQ(read.BackgroundIndex, 5);
    EXPECT_EQ(read.LevelNumber, 42);
    EXPECT_EQ(read.GameName, written.GameName);
}

// The keys are written by hand under kSettingsGroup with values the reader cannot use: a word for
// the language index, a word for a bool, background 9 and a non-number level. Each one must fall
// back to its default.
TEST_F(SettingsStore, MalformedValuesFallBackToDefaults) {
    {
        QSettings store(Path(), QSettings::IniFormat);
        store.beginGroup(kSettingsGroup);
        store.setValue("tongue", "deutsch");
        store.setValue("sound", "maybe");
        store.setValue("back", 9);
        store.setValue("level", "x");
        store.endGroup();
    }
    QSettings store(Path(), QSettings::IniFormat);
    const Settings s = ReadSettings(store);
    EXPECT_EQ(s.LanguageIndex, -1);
    EXPECT_TRUE(s.SoundOn);
    EXPECT_EQ(s.BackgroundIndex, 0);
    EXPECT_EQ(s.LevelNumber, 1);
}

// Worked cases with 6 levels: 0 and -5 rise to 1, 7 falls to 6, and 3 stays 3.
TEST(ClampLevel, KeepsTheLevelInsideTheFile) {
    EXPECT_EQ(ClampLevel(0, 6), 1);
    EXPECT_EQ(ClampLevel(-5, 6), 1);
    EXPECT_EQ(ClampLevel(7, 6), 6);
    EXPECT_EQ(ClampLevel(3, 6), 3);
}

// Each stored string goes straight under the group key and is read by a fresh store. Only -1, 0
// and 1 are kept; everything else, both int extremes included, reads as 0.
TEST_F(SettingsStore, ALanguageOutOfRangeIsEnglish) {
    // Switching the language adds one: a stored largest int must not overflow.
    const struct {
        const char* stored;
        int language;
    } cases[] = {{"-1", -1}, {"0", 0}, {"1", 1}, {"2", 0}, {"-2", 0}, {"2147483647", 0}, {"-2147483648", 0}};
    for (const auto& c : cases) {
        {
            QSettings store(Path(), QSettings::IniFormat);
            store.setValue(QString(kSettingsGroup) + "/tongue", c.stored);
        }
        QSettings store(Path(), QSettings::IniFormat);
        EXPECT_EQ(ReadSettings(store).LanguageIndex, c.language) << c.stored;
    }
}

// The name is made of multi-byte UTF-8 sequences. The write must report success, and the value
// read back must compare equal.
TEST_F(SettingsStore, AGameNameOfAnyLettersIsKeptExactly) {
    Settings written;
    written.GameName = QString::fromUtf8("Игра \xF0\x9D\x84\x9E \xE6\xBC\xA2");
    {
        QSettings store(Path(), QSettings::IniFormat);
        ASSERT_TRUE(WriteSettings(store, written));
    }
    QSettings store(Path(), QSettings::IniFormat);
    EXPECT_EQ(ReadSettings(store).GameName, written.GameName);
}

// A folder sits where the INI file belongs, so the file cannot be written and WriteSettings must
// return false.
TEST_F(SettingsStore, AStoreThatCannotBeWrittenIsReported) {
    QDir(dir_.path()).mkpath("quendle.ini");  // a folder where the file belongs
    QSettings store(Path(), QSettings::IniFormat);
    EXPECT_FALSE(WriteSettings(store, Settings()));
}

}  // namespace
}  // namespace quendle
