#pragma once
// Saved games: the progress of a named game, one character per level ("0"
// unsolved, "1" solved), kept in games/<name>.qns beside the program. The
// name is typed by the player and becomes a file name, so every name is
// checked before it touches the file system.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quendle {

// Longest name a game may have, in characters.
inline constexpr std::size_t kMaxGameNameLength = 64;
// Longest file name the file system takes, in bytes of UTF-8.
inline constexpr std::size_t kMaxFileNameBytes = 255;

enum class GameNameProblem {
    None,              // usable (the empty name is the unnamed game)
    NotText,           // not valid UTF-8
    TooLong,           // more than kMaxGameNameLength characters, or a file name above kMaxFileNameBytes
    PathSeparator,     // "/" or "\": would reach another folder
    DotName,           // ".", or holds "..": would reach another folder
    ControlCharacter,  // line ends, tabs and other invisible characters
};

// Checks a game name (UTF-8) for use as a file name inside the games folder.
GameNameProblem CheckGameName(std::string_view name);

// What is wrong with the name, in German when languageIndex is 1 and in
// English otherwise (UTF-8); empty for GameNameProblem::None.
std::string GameNameProblemText(GameNameProblem problem, int languageIndex);

class ProgressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The progress file of a game: programFolder/games/<name>.qns. Throws
// ProgressError for an empty or unusable name.
std::filesystem::path ProgressFilePath(const std::filesystem::path& programFolder, std::string_view name);

// The flags padded with "0" to at least levelCount characters; longer ones
// are kept as they are.
std::string PaddedProgress(std::string flags, int levelCount);

struct LoadedProgress {
    enum class Status { Read, Unnamed, Missing, Unreadable, BadName };
    Status status = Status::Unnamed;
    std::string flags;   // always at least levelCount characters
    std::string detail;  // why the file could not be read
};

// Reads the first line of the game's progress file. Whatever happens, the
// flags come back padded; a file that cannot be read is left untouched.
LoadedProgress LoadProgress(const std::filesystem::path& programFolder, std::string_view name, int levelCount);

// Writes the flags as the only line of the game's progress file. The new
// file replaces the old one in one step, so a failure or a crash while
// writing leaves the old progress as it was. Throws ProgressError naming the
// file and the reason when the name is unusable or the file cannot be written.
void SaveProgress(const std::filesystem::path& programFolder, std::string_view name, std::string_view flags);

// The same for a progress file named by its path.
void WriteProgressFile(const std::filesystem::path& file, std::string_view flags);

// The names of the saved games in programFolder/games, sorted; files whose
// names could not have been saved by the game are left out.
std::vector<std::string> ListSavedGames(const std::filesystem::path& programFolder);

}  // namespace quendle
