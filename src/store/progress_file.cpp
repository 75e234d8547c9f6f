/*
 * Turns a player-typed game name into a progress file under programFolder/games and moves the flag
 * string in and out of it. CheckGameName guards every path built from a name: ProgressFilePath
 * throws on a bad name, LoadProgress reports it as a status, and ListSavedGames drops files whose
 * names would fail. Writes go through WriteFileSafely, and its FileError becomes ProgressError, so
 * callers catch one type. Flags are padded to the level count on load but are not otherwise
 * checked.
 */
#include "store/progress_file.h"

#include <algorithm>

#include "level/message_text.h"
#include "level/safe_file.h"
#include "level/utf8.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

// Shared by the path builder, the length check and the listing, so the three agree on which files
// are saved games.
constexpr std::string_view kExtension = ".qns";

// Decodes one UTF-8 character at `i`; false for a malformed sequence.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& out) {
    // A zero length leaves i where it was, so the caller must stop on false or it would loop
    // forever.
    const std::size_t length = DecodeUtf8(text, i, out);
    i += length;
    return length != 0;
}

// Covers the C0 range, DEL and the C1 range, plus the Unicode line and paragraph separators.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

// The checks run in order, so a name that is both too long and holds a slash reports TooLong. The
// empty name passes the loop untouched and returns None.
GameNameProblem CheckGameName(std::string_view name) {
    std::size_t characters = 0;
    bool control = false;
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        if (!NextCodePoint(name, i, c)) return GameNameProblem::NotText;
        ++characters;
        control = control || IsControl(c);
    }
    // The file system counts bytes: a name of many-byte letters can pass the
    // character count and still make a file name it refuses.
    if (characters > kMaxGameNameLength || name.size() + kExtension.size() > kMaxFileNameBytes)
        return GameNameProblem::TooLong;
    if (control) return GameNameProblem::ControlCharacter;
    if (name.find_first_of("/\\") != std::string_view::npos) return GameNameProblem::PathSeparator;
    // Any "..", even inside "a..b", is refused, while a name such as ".x" passes.
    if (name == "." || name.find("..") != std::string_view::npos) return GameNameProblem::DotName;
    return GameNameProblem::None;
}

std::string GameNameProblemText(GameNameProblem problem, int languageIndex) {
    const bool german = languageIndex == 1;
    switch (problem) {
        case GameNameProblem::None:
            return {};
        case GameNameProblem::NotText:
            return german ? "Der Name enthält ungültige Zeichen."
                          : "The name holds characters that are not valid text.";
        case GameNameProblem::TooLong:
            return german ? "Der Name ist zu lang (höchstens " + std::to_string(kMaxGameNameLength) + " Zeichen)."
                          : "The name is too long (" + std::to_string(kMaxGameNameLength) + " characters at most).";
        case GameNameProblem::PathSeparator:
            return german ? "Der Name darf kein \"/\" und kein \"\\\" enthalten."
                          : "The name must not contain \"/\" or \"\\\".";
        case GameNameProblem::DotName:
            return german ? "Der Name darf nicht \".\" sein und kein \"..\" enthalten."
                          : "The name must not be \".\" or contain \"..\".";
        case GameNameProblem::ControlCharacter:
            return german ? "Der Name darf keine Steuerzeichen (wie Tabulator oder Zeilenende) enthalten."
                          : "The name must not contain control characters (such as tabs or line ends).";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

fs::path ProgressFilePath(const fs::path& programFolder, std::string_view name) {
    if (name.empty()) throw ProgressError("An unnamed game has no progress file");
    if (CheckGameName(name) != GameNameProblem::None)
        throw ProgressError("'" + QuoteForMessage(name) +
                            "' cannot be the name of a saved game: " + GameNameProblemText(CheckGameName(name), 0));
    return programFolder / "games" / (std::string(name) + std::string(kExtension));
}

// With levelCount of zero or below, the flags come back unchanged; "101" with 5 levels gives
// "10100".
std::string PaddedProgress(std::string flags, int levelCount) {
    if (levelCount > 0 && flags.size() < static_cast<std::size_t>(levelCount))
        flags.resize(static_cast<std::size_t>(levelCount), '0');
    return flags;
}

LoadedProgress LoadProgress(const fs::path& programFolder, std::string_view name, int levelCount) {
    LoadedProgress result;
    // Set before any early return, so every result, failure or not, carries padded flags.
    result.flags = PaddedProgress({}, levelCount);
    if (name.empty()) return result;
    if (CheckGameName(name) != GameNameProblem::None) {
        result.status = LoadedProgress::Status::BadName;
        result.detail = GameNameProblemText(CheckGameName(name), 0);
        return result;
    }
    const fs::path file = ProgressFilePath(programFolder, name);
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // The type is tested before ec, so a missing file counts as Missing and not as Unreadable.
    if (status.type() == fs::file_type::not_found) {
        result.status = LoadedProgress::Status::Missing;
        return result;
    }
    // Set up front so that each failure return below carries it; only a full read changes it to
    // Read.
    result.status = LoadedProgress::Status::Unreadable;
    if (ec) {
        result.detail = ec.message();
        return result;
    }
    std::string content;
    try {
        content = ReadRegularFile(file);
    } catch (const FileError& e) {
        result.detail = e.what();
        return result;
    }
    // Without a line end, find gives npos and the whole content is taken as the line.
    std::string line = content.substr(0, content.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.status = LoadedProgress::Status::Read;
    result.flags = PaddedProgress(std::move(line), levelCount);
    return result;
}

void SaveProgress(const fs::path& programFolder, std::string_view name, std::string_view flags) {
    WriteProgressFile(ProgressFilePath(programFolder, name), flags);
}

// Creates the games folder first; a failure there throws before any write is attempted.
void WriteProgressFile(const fs::path& file, std::string_view flags) {
    const auto fail = [&](const std::string& why) {
        throw ProgressError("Cannot write '" + file.string() + "': " + why);
    };
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) fail(ec.message());
    try {
        WriteFileSafely(file, std::string(flags) + "\r\n");
    } catch (const FileError& e) {
        throw ProgressError(e.what());
    }
}

std::vector<std::string> ListSavedGames(const fs::path& programFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error while opening or stepping ends the loop quietly, so a missing games folder gives an
    // empty list.
    for (fs::directory_iterator it(programFolder / "games", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // A file named just ".qns" would give the empty name, the unnamed game, so it is skipped.
        if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) continue;
        if (!it->is_regular_file(ec)) continue;
        std::string name = file.substr(0, file.size() - kExtension.size());
        // Hand-made files whose names fail the check are left out, since loading them would report
        // BadName.
        if (CheckGameName(name) == GameNameProblem::None) names.push_back(std::move(name));
    }
    // Sorted by byte value, not by locale.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quendle
