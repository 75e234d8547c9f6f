// Whether a session bus is at hand without launching one: an address in the
// environment, or a listening socket named "bus" in the runtime folder.

#include "ui/session_bus_guard.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace quendle {
namespace {

namespace fs = std::filesystem;

// Builds two folders under a temporary root: a with a bound Unix socket named bus, and b with a
// plain file named bus.
class SessionBusAtHandTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(withSocket_);
        fs::create_directories(withFile_);
        std::ofstream(withFile_ / "bus") << "not a socket";
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (withSocket_ / "bus").string();
        // sun_path has a fixed size, and the copy below includes the terminating zero, so the path
        // must be strictly shorter.
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        // Binding creates the socket node at a/bus, which is what the a cases look for.
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
        // Removing the root also removes the socket node left by bind.
        fs::remove_all(root_);
    }

    // The process id in the folder name keeps test processes running at the same time from sharing
    // folders.
    fs::path root_ = fs::temp_directory_path() / ("quendle-bus-" + std::to_string(getpid()));
    fs::path withSocket_ = root_ / "a";
    fs::path withFile_ = root_ / "b";
    int socket_ = -1;
};

TEST_F(SessionBusAtHandTest, AnAddressOrTheRuntimeFoldersBusSocket) {
    const std::string socketFolder = withSocket_.string(), fileFolder = withFile_.string();
    const std::string missingFolder = (root_ / "missing").string();
    struct Case {
        const char* address;
        const char* runtimeFolder;
        bool atHand;
    };
    // A non-empty address is enough even with a missing folder; an empty address counts as unset
    // and falls back to the folder; an empty or unset folder gives false.
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", nullptr, true},
        {"unix:path=/run/user/1000/bus", missingFolder.c_str(), true},
        {nullptr, socketFolder.c_str(), true},
        {"", socketFolder.c_str(), true},
        {nullptr, nullptr, false},
        {"", "", false},
        {nullptr, fileFolder.c_str(), false},  // a plain file is no bus
        {nullptr, missingFolder.c_str(), false},
    };
    // Null pointers are printed as "(unset)" because streaming a null char pointer is undefined.
    for (const Case& c : cases)
        EXPECT_EQ(SessionBusAtHand(c.address, c.runtimeFolder), c.atHand)
            << (c.address ? c.address : "(unset)") << " / " << (c.runtimeFolder ? c.runtimeFolder : "(unset)");
}

}  // namespace
}  // namespace quendle
