/*
 * Keeps the D-Bus library from launching a session bus when none runs. AvoidLaunchingASessionBus
 * first asks SessionBusAtHand, and if a bus is found it changes nothing. Otherwise it copies an
 * accessibility bus published on the X root window into AT_SPI_BUS_ADDRESS, unless that variable
 * is already set. It then sets a session address that the library refuses at once.
 */
#include "ui/session_bus_guard.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace quendle {
namespace {

// The accessibility bus's address as the registry publishes it on the root
// window (property AT_SPI_BUS); empty when there is none.
std::string PublishedAccessibilityBus(xcb_connection_t* connection) {
    constexpr char kName[] = "AT_SPI_BUS";
    // Only-if-exists is 1, so no atom is created; with no registry running, the reply says none.
    // The replies are freed with free, as xcb expects.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) return {};
    // The length counts 32-bit units, so at most 4096 bytes are read.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr),
        &std::free);
    // Format 8 is a byte string; any other format, or an error, counts as no bus.
    if (!property || property->format != 8) return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(property.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
}

}  // namespace

bool SessionBusAtHand(const char* address, const char* runtimeFolder) {
    if (address != nullptr && *address != '\0') return true;
    if (runtimeFolder == nullptr || *runtimeFolder == '\0') return false;
    std::error_code error;
    // The error code makes a missing or unreadable folder answer false instead of throwing.
    return std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", error);
}

void AvoidLaunchingASessionBus() {
    if (SessionBusAtHand(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) return;
    // Null when the application is not running on X11, as under Wayland, or when no application
    // object exists yet; then only the session address is set.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr && qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) {
        const std::string published = PublishedAccessibilityBus(x11->connection());
        if (!published.empty()) qputenv("AT_SPI_BUS_ADDRESS", QByteArray::fromStdString(published));
    }
    // An address of no known type: the library gives up at once instead of
    // launching a bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace quendle
