#pragma once
// Reading and writing files so that hostile or unlucky paths lose nothing:
// readers take regular files only and never block on a pipe or a device;
// writers replace the target in one step through a private temporary file.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quendle {

// A file that cannot be read or written; the message names the file and why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Larger than any collection, film file or progress file a player keeps.
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

// The whole content of a regular file. Throws FileError for a missing file, a
// folder, a pipe, a device ("not a regular file") or a file above maxBytes;
// a pipe or a device is refused without waiting for it.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);

// Replaces `target` with `content`: a new temporary file with an unpredictable
// name in the same folder (created exclusively, so a planted file or link is
// never followed), written, synced, renamed over the target, then the folder
// synced. An existing target keeps its permissions; a link in its place is
// replaced, not followed; a folder, a device or a pipe there, or the same
// file as `refusedSource`, is refused. On any failure the
// temporary file is removed, the target is left as it was, and FileError is
// thrown.
void WriteFileSafely(const std::filesystem::path& target, std::string_view content,
                     const std::filesystem::path& refusedSource = {});

// Stale temporary files left beside targets by a killed run begin with this.
inline constexpr std::string_view kTemporaryPrefix = ".quendle-tmp-";

// A path as messages show it: control bytes escaped.
std::string PathForMessage(const std::filesystem::path& path);

}  // namespace quendle
