#pragma once
// The best results of a saved game, kept beside its progress file as
// games/<name>.qnb: one line per solved level, "level moves", lines ended by
// CR LF. The progress file itself stays as it is.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quendle {

class BestFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::filesystem::path BestFilePath(const std::filesystem::path& programFolder, std::string_view gameName);

struct LoadedBest {
    std::map<int, int> moves;  // level -> fewest moves
    std::string problem;       // lines that made no sense, or why the file could not be read
};

// A missing file is no problem: no level has a best result yet. Lines that
// make no sense are left out and named in `problem`.
LoadedBest ReadBestFile(const std::filesystem::path& file);

// Replaces the file in one step. Throws BestFileError naming the file and the reason.
void WriteBestFile(const std::filesystem::path& file, const std::map<int, int>& moves);

}  // namespace quendle
