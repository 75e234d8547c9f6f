#pragma once
// The player's settings that survive from one run to the next: declared once
// here with their keys, types, defaults and ranges.

#include <QString>

class QSettings;

namespace quendle {

struct Settings {
    int LanguageIndex = -1;  // "tongue": 1 German, 0 English, -1 not chosen yet
    bool SoundOn = true;     // "sound"
    bool MusicOn = true;     // "music"
    int BackgroundIndex = 0; // "back": background band 0 .. 5
    int LevelNumber = 1;     // "level"
    QString GameName;        // "game": empty while the game is unnamed
};

inline constexpr int kBackgroundCount = 6;

// The store of a normal run: per user, organisation "Mossvane", application "Quendle".
QSettings* OpenUserSettings();

// The group that holds the settings, and the one for the window placement.
inline constexpr const char* kSettingsGroup = "V2/common";
inline constexpr const char* kPlacementGroup = "V2/common/MainForm";

// Reads every setting; a missing or malformed value gives its default, a
// background outside 0 .. 5 gives 0 (there is no such band to draw) and a
// language other than -1, 0 and 1 gives 0 (English).
Settings ReadSettings(QSettings& store);
// Writes every setting and syncs the store; false when the store could not be
// written (a folder in its place, a read-only or full disk).
bool WriteSettings(QSettings& store, const Settings& settings);

// The level to start with: the stored one, kept inside 1 .. levelCount.
int ClampLevel(int level, int levelCount);

}  // namespace quendle
