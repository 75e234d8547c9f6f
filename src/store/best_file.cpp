/*
 * Keeps each level's fewest moves in a small text file beside a saved game's progress file.
 * BestFilePath derives where the file goes from the progress file's path. ReadBestFile turns the
 * lines into a map from level to moves, and WriteBestFile writes such a map back whole. A caller
 * therefore reads the map, lowers an entry and writes the whole map again.
 */
#include "store/best_file.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <fstream>
#include <sstream>

#include "store/progress_file.h"

namespace quendle {
namespace {

// Passes only when digits fill the whole text and the value is above zero: "12" passes, but "12 ",
// " 12", "+12", "-3" and "0" all fail.
bool ParseNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

std::filesystem::path BestFilePath(const std::filesystem::path& programFolder, std::string_view gameName) {
    // Swaps the progress file's extension, so games/foo.qns becomes games/foo.qnb; an empty or
    // unusable name throws ProgressError from ProgressFilePath.
    return ProgressFilePath(programFolder, gameName).replace_extension(".qnb");
}

LoadedBest ReadBestFile(const std::filesystem::path& file) {
    LoadedBest loaded;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return loaded;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        loaded.problem = "cannot open '" + file.string() + "'";
        return loaded;
    }
    std::string line;
    // Blank lines are counted too, so a message names the line as an editor numbers it.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        int level = 0, moves = 0;
        if (space == std::string::npos || !ParseNumber(std::string_view(line).substr(0, space), level) ||
            !ParseNumber(std::string_view(line).substr(space + 1), moves)) {
            // Only the first bad line is named; any later bad lines are still skipped.
            if (loaded.problem.empty())
                loaded.problem = "'" + file.string() + "': line " + std::to_string(number) + " makes no sense";
            continue;
        }
        const auto known = loaded.moves.find(level);
        // A level listed twice keeps its smaller count: "4 30" followed by "4 25" leaves 25.
        if (known == loaded.moves.end() || moves < known->second) loaded.moves[level] = moves;
    }
    return loaded;
}

void WriteBestFile(const std::filesystem::path& file, const std::map<int, int>& moves) {
    std::ostringstream text;
    // The map iterates in ascending level order, so the file is written sorted by level.
    for (const auto& [level, count] : moves) text << level << ' ' << count << "\r\n";
    const std::string content = text.str();
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) || out.write(content.data(), static_cast<qint64>(content.size())) < 0 ||
        !out.commit())
        throw BestFileError("Cannot write '" + file.string() + "': " + out.errorString().toStdString());
}

}  // namespace quendle
