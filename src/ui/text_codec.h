#pragma once
// The game keeps texts from its files (level names, game names) as the
// 8-bit Windows-1252 bytes they are stored in; the window shows Unicode.

#include <QString>
#include <string>

namespace quendle {

QString FromWindows1252(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToWindows1252(const QString& text);

}  // namespace quendle
