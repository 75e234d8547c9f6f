#pragma once
// Where the game finds its own read-only files and where it keeps the
// player's: saved games and films. A build or portable folder keeps both
// beside the program while it can be written; an installed game reads from
// its share folder and writes to the player's data folder.

#include <filesystem>

namespace quendle {

// The game's files seen from an installed program (games/quendle or
// bin/quendle-levels under the prefix), "../share/games/quendle" unless the
// build chose other install folders. Relative, so the tree can move.
std::filesystem::path InstalledDataFolder();

// The file that marks a folder as holding the game's files.
inline constexpr const char* kDataMarkerFile = "qndl.dat";

struct DataFolders {
    std::filesystem::path gameData;  // level file, pictures, sounds, music, font, help
    std::filesystem::path saves;     // holds "games" and "films"
};

// What the choice rests on; gathered from the file system by LookAround and
// kept apart so that every case can be tried without installing.
struct FolderFacts {
    std::filesystem::path programFolder;
    std::filesystem::path playerFolder;  // the player's data folder; may be empty
    bool dataBesideProgram = false;      // a build or portable folder
    bool installedDataFound = false;     // InstalledDataFolder() holds the game's files
    bool programFolderWritable = false;  // writable, and not on a disc
};

DataFolders ChooseDataFolders(const FolderFacts& facts);
FolderFacts LookAround(const std::filesystem::path& programFolder, const std::filesystem::path& playerFolder);

// The two together, for the game.
DataFolders LocateDataFolders(const std::filesystem::path& programFolder, const std::filesystem::path& playerFolder);

// Only the read-only folder, for tools that write nothing of the player's.
std::filesystem::path FindGameData(const std::filesystem::path& programFolder);

}  // namespace quendle
