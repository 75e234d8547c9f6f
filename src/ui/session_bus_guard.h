#pragma once
// Qt's bridge to screen readers asks the session bus where the accessibility
// bus is. With no session bus to be found, the D-Bus library runs dbus-launch
// to start one: a fork and a search of the PATH while the first window waits,
// and with dbus-x11 installed a bus daemon of the game's own. Screen readers
// run with a session bus, or publish their bus on the X root window for
// programs of another user: both are still found.

namespace quendle {

// Whether the D-Bus library finds a session bus without launching one: its
// address in the environment, or the bus socket in the runtime folder.
// Either argument may be null (the variable is unset).
bool SessionBusAtHand(const char* address, const char* runtimeFolder);

// Call after the application object is made and before the first window.
// Without a session bus at hand, points Qt straight at an accessibility bus
// published on the X root window, and keeps the D-Bus library from launching
// a session bus.
void AvoidLaunchingASessionBus();

}  // namespace quendle
