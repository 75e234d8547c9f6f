#include "store/data_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quendle {
namespace {

namespace fs = std::filesystem;

struct ChoiceCase {
    const char* name;
    bool dataBeside;
    bool installedData;
    bool writable;
    const char* playerFolder;
    const char* gameData;  // expected
    const char* saves;     // expected
};

class ChooseDataFoldersCase : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDataFoldersCase, PicksTheFolders) {
    const ChoiceCase& c = GetParam();
    FolderFacts facts;
    facts.programFolder = "/opt/q/games";
    facts.playerFolder = c.playerFolder;
    facts.dataBesideProgram = c.dataBeside;
    facts.installedDataFound = c.installedData;
    facts.programFolderWritable = c.writable;
    const DataFolders folders = ChooseDataFolders(facts);
    EXPECT_EQ(folders.gameData, fs::path(c.gameData));
    EXPECT_EQ(folders.saves, fs::path(c.saves));
}

constexpr const char* kPlayer = "/home/p/.local/share/Mossvane/Quendle";

INSTANTIATE_TEST_SUITE_P(
    DataPaths, ChooseDataFoldersCase,
    ::testing::Values(
        // A build or portable folder that can be written keeps everything beside the program.
        ChoiceCase{"BuildFolder", true, false, true, kPlayer, "/opt/q/games", "/opt/q/games"},
        // The former disc rule: an unwritable program folder sends the saves to the player.
        ChoiceCase{"ReadOnlyPortableFolder", true, false, false, kPlayer, "/opt/q/games", kPlayer},
        // Installed: read from share, write to the player even when the prefix is writable.
        ChoiceCase{"Installed", false, true, false, kPlayer, "/opt/q/share/games/quendle", kPlayer},
        ChoiceCase{"InstalledWritablePrefix", false, true, true, kPlayer, "/opt/q/share/games/quendle", kPlayer},
        // Files beside the program win over an installed tree next to it.
        ChoiceCase{"PortableBesideAnInstall", true, true, true, kPlayer, "/opt/q/games", "/opt/q/games"},
        // No files anywhere: the program folder is named, so the missing level file is reported there.
        ChoiceCase{"NoData", false, false, true, kPlayer, "/opt/q/games", "/opt/q/games"},
        // Without a player folder the saves stay with the program, where writing reports its failure.
        ChoiceCase{"NoPlayerFolder", false, true, false, "", "/opt/q/share/games/quendle", "/opt/q/games"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

// Real folders: a build folder, an installed tree, and one that moved.
class DataPathsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quendle-paths-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root_ / "portable", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_);
    }
    void MarkData(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / kDataMarkerFile) << "x";
    }
    fs::path root_;
};

TEST_F(DataPathsOnDisk, BuildFolderKeepsEverythingBesideTheProgram) {
    MarkData(root_ / "build/game");
    const DataFolders folders = LocateDataFolders(root_ / "build/game", root_ / "player");
    EXPECT_EQ(folders.gameData, root_ / "build/game");
    EXPECT_EQ(folders.saves, root_ / "build/game");
}

TEST_F(DataPathsOnDisk, InstalledTreeIsFoundWhereverItMoved) {
    for (const char* prefix : {"usr", "moved/elsewhere"}) {
        MarkData(root_ / prefix / "share/games/quendle");
        fs::create_directories(root_ / prefix / "games");
        const DataFolders folders = LocateDataFolders(root_ / prefix / "games", root_ / "player");
        EXPECT_EQ(folders.gameData, root_ / prefix / "share/games/quendle") << prefix;
        EXPECT_EQ(folders.saves, root_ / "player") << prefix;
        // The level tool lives in bin/, one level below the prefix as well.
        fs::create_directories(root_ / prefix / "bin");
        EXPECT_EQ(FindGameData(root_ / prefix / "bin"), root_ / prefix / "share/games/quendle") << prefix;
    }
}

TEST_F(DataPathsOnDisk, ReadOnlyPortableFolderSavesInThePlayersFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    MarkData(root_ / "portable");
    fs::permissions(root_ / "portable", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const DataFolders folders = LocateDataFolders(root_ / "portable", root_ / "player");
    EXPECT_EQ(folders.gameData, root_ / "portable");
    EXPECT_EQ(folders.saves, root_ / "player");
}

}  // namespace
}  // namespace quendle
