#pragma once
// The game keeps texts from its files (level names, game names) as the
// 8-bit Windows-1252 bytes they are stored in; the window shows Unicode.

#include <QString>
#include <string>

namespace quendle {

QString FromWindows1252(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToWindows1252(const QString& text);

// The game name the board takes for a stored name: empty (an unnamed game)
// when Windows-1252 cannot hold it, so the stored name is never replaced by
// one with '?' in it.
std::string BoardGameName(const QString& storedName);

}  // namespace quendle
