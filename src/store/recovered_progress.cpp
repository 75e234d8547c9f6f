/*
 * Stores an unnamed game's flags in games/unnamed-game.recovered through WriteProgressFile, then
 * hands them back once on the next start and deletes the file. KeepRecoveredProgress must run
 * before TakeRecoveredProgress can find anything.
 */
#include "store/recovered_progress.h"

#include <fstream>
#include <system_error>

#include "store/progress_file.h"

namespace quendle {

std::filesystem::path RecoveredProgressPath(const std::filesystem::path& programFolder) {
    // Not "*.qns": the list of saved games never shows it.
    return programFolder / "games" / "unnamed-game.recovered";
}

void KeepRecoveredProgress(const std::filesystem::path& programFolder, std::string_view flags) {
    WriteProgressFile(RecoveredProgressPath(programFolder), flags);
}

std::optional<std::string> TakeRecoveredProgress(const std::filesystem::path& programFolder, int levelCount) {
    const std::filesystem::path file = RecoveredProgressPath(programFolder);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // An empty or unreadable file gives nothing and is not removed.
    if (!in || !std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Removal happens only after the line is read, so the flags are taken back at most once.
    std::filesystem::remove(file, ec);
    return PaddedProgress(std::move(line), levelCount);
}

}  // namespace quendle
