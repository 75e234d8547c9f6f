#include "store/data_paths.h"

#include <unistd.h>

#include "store/film_file.h"

namespace quendle {
namespace fs = std::filesystem;

#ifndef QUENDLE_INSTALLED_DATA
#define QUENDLE_INSTALLED_DATA "../share/games/quendle"
#endif

namespace {

bool HoldsGameData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kDataMarkerFile, ec);
}

fs::path InstalledData(const fs::path& programFolder) {
    return (programFolder / InstalledDataFolder()).lexically_normal();
}

}  // namespace

fs::path InstalledDataFolder() {
    return QUENDLE_INSTALLED_DATA;
}

DataFolders ChooseDataFolders(const FolderFacts& facts) {
    DataFolders folders;
    const bool installed = !facts.dataBesideProgram && facts.installedDataFound;
    // Without any data the program folder is named, so the start-up check
    // reports the level file missing where a build would have put it.
    folders.gameData = installed ? InstalledData(facts.programFolder) : facts.programFolder;
    const bool besideProgram = !installed && facts.programFolderWritable;
    // With no player folder known there is nowhere better than the program
    // folder; saving there fails with a message, never silently.
    folders.saves = besideProgram || facts.playerFolder.empty() ? facts.programFolder : facts.playerFolder;
    return folders;
}

FolderFacts LookAround(const fs::path& programFolder, const fs::path& playerFolder) {
    FolderFacts facts;
    facts.programFolder = programFolder;
    facts.playerFolder = playerFolder;
    facts.dataBesideProgram = HoldsGameData(programFolder);
    facts.installedDataFound = HoldsGameData(InstalledData(programFolder));
    facts.programFolderWritable = access(programFolder.c_str(), W_OK) == 0 && !IsOnDisc(programFolder);
    return facts;
}

DataFolders LocateDataFolders(const fs::path& programFolder, const fs::path& playerFolder) {
    return ChooseDataFolders(LookAround(programFolder, playerFolder));
}

fs::path FindGameData(const fs::path& programFolder) {
    return LocateDataFolders(programFolder, {}).gameData;
}

}  // namespace quendle
