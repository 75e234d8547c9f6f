#include "level/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "level/message_text.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

std::string Reason() {
    return std::strerror(errno);
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, const std::string& why) {
    throw FileError(std::string(verb) + " '" + PathForMessage(path) + "': " + why);
}

// Closes the descriptor when it leaves scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string SizeText(std::size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string RandomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(12, 'x');
    for (char& c : suffix) c = kLetters[pick(device)];
    return suffix;
}

// Creates a new temporary file beside the target; never opens an existing
// file or follows a link planted under the chosen name.
int CreateTemporary(const fs::path& folder, mode_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (std::string(kTemporaryPrefix) + RandomSuffix());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string PathForMessage(const fs::path& path) {
    return EscapeForMessage(path.string());
}

std::string ReadRegularFile(const fs::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a pipe without a writer would otherwise wait forever.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) Fail("Cannot open", path, Reason());
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) Fail("Cannot read", path, Reason());
    if (S_ISDIR(info.st_mode)) Fail("Cannot read", path, "it is a folder");
    if (!S_ISREG(info.st_mode)) Fail("Cannot read", path, "not a regular file");
    const auto limitText = [&] { return "larger than the " + SizeText(maxBytes) + " a file may have"; };
    if (static_cast<std::size_t>(info.st_size) > maxBytes) Fail("Cannot read", path, limitText());

    std::string content;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        // The file may grow while it is read: read on to its end, within the limit.
        if (filled == content.size()) {
            if (content.size() > maxBytes) Fail("Cannot read", path, limitText());
            content.resize(std::min(maxBytes + 1, std::max<std::size_t>(content.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd.get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, Reason());
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) Fail("Cannot read", path, limitText());
    content.resize(filled);
    return content;
}

void WriteFileSafely(const fs::path& target, std::string_view content, const fs::path& refusedSource) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    mode_t mode = 0666;  // the umask applies to a new file
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Fail("Cannot write", target, Reason());
    // A link in the target's place is replaced, never written through.
    const bool link = exists && S_ISLNK(old.st_mode);
    if (exists && !link) {
        if (S_ISDIR(old.st_mode)) Fail("Cannot write", target, "it is a folder");
        if (!S_ISREG(old.st_mode)) Fail("Cannot write", target, "not a regular file");
        mode = old.st_mode & 07777;
    }
    struct stat source {};
    struct stat reached {};
    if (exists && !refusedSource.empty() && ::stat(refusedSource.c_str(), &source) == 0 &&
        ::stat(target.c_str(), &reached) == 0 && source.st_dev == reached.st_dev && source.st_ino == reached.st_ino)
        Fail("Cannot write", target, "it is the input file; choose another output");

    fs::path temporary;
    Descriptor fd(CreateTemporary(folder, mode, temporary));
    if (fd.get() < 0) Fail("Cannot write", target, Reason());
    const auto failAndRemove = [&](const std::string& why) {
        ::unlink(temporary.c_str());
        Fail("Cannot write", target, why);
    };
    if (exists && !link && ::fchmod(fd.get(), mode) != 0) failAndRemove(Reason());
    if (!WriteAll(fd.get(), content) || ::fsync(fd.get()) != 0) {
        const std::string why = Reason();
        fd.Close();
        failAndRemove(why);
    }
    if (!fd.Close()) failAndRemove(Reason());
    if (::rename(temporary.c_str(), target.c_str()) != 0) failAndRemove(Reason());
    // The rename itself lasts only once the folder is on the disk; a folder
    // that cannot be synced (some file systems refuse) still holds the file.
    Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() >= 0) (void)::fsync(folderFd.get());
}

}  // namespace quendle
