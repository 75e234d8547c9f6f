/*
 * Reads and writes the Settings fields as keys under kSettingsGroup in a QSettings store. Each
 * value read falls back to its field's default, and the language and background are forced into
 * range. The level is clamped only later, by ClampLevel, once the level count is known.
 */
#include "store/settings.h"

#include <QSettings>

#include <algorithm>

namespace quendle {
namespace {

// A missing key or a value that is not a number gives the fallback.
int ReadInt(QSettings& store, const char* key, int fallback) {
    bool ok = false;
    const int value = store.value(key).toInt(&ok);
    return ok ? value : fallback;
}

bool ReadBool(QSettings& store, const char* key, bool fallback) {
    const QVariant value = store.value(key);
    if (!value.isValid()) return fallback;
    const QString text = value.toString().trimmed().toLower();
    // Case and surrounding spaces are ignored, so " TRUE " gives true, while "yes" gives the
    // fallback.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

}  // namespace

QSettings* OpenUserSettings() {
    // The caller owns the returned object and must delete it.
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, "Mossvane", "Quendle");
}

Settings ReadSettings(QSettings& store) {
    const Settings defaults;
    Settings s;
    store.beginGroup(kSettingsGroup);
    s.LanguageIndex = ReadInt(store, "tongue", defaults.LanguageIndex);
    // Any other value means English; kept in range so that switching the
    // language never has to count past the largest int.
    if (s.LanguageIndex < -1 || s.LanguageIndex > 1) s.LanguageIndex = 0;
    s.SoundOn = ReadBool(store, "sound", defaults.SoundOn);
    s.MusicOn = ReadBool(store, "music", defaults.MusicOn);
    s.BackgroundIndex = ReadInt(store, "back", defaults.BackgroundIndex);
    if (s.BackgroundIndex < 0 || s.BackgroundIndex >= kBackgroundCount) s.BackgroundIndex = 0;
    s.LevelNumber = ReadInt(store, "level", defaults.LevelNumber);
    // The name is not checked here; CheckGameName applies when it is used.
    s.GameName = store.value("game", defaults.GameName).toString();
    store.endGroup();
    return s;
}

bool WriteSettings(QSettings& store, const Settings& s) {
    store.beginGroup(kSettingsGroup);
    store.setValue("sound", s.SoundOn);
    store.setValue("music", s.MusicOn);
    store.setValue("tongue", s.LanguageIndex);
    store.setValue("level", s.LevelNumber);
    store.setValue("back", s.BackgroundIndex);
    store.setValue("game", s.GameName);
    store.endGroup();
    // Syncing before the status check lets a failed write show as false rather than stay hidden
    // until later.
    store.sync();
    return store.status() == QSettings::NoError;
}

// Example: with 10 levels, 0 gives 1 and 12 gives 10; with no levels, any number gives 1.
int ClampLevel(int level, int levelCount) {
    if (level < 1) level = 1;
    if (level > levelCount) level = std::max(levelCount, 1);
    return level;
}

}  // namespace quendle
