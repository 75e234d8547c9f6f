#pragma once
// Text from files and players, made safe to show in a message: control bytes
// and bytes that are not UTF-8 are escaped ("\x1b"), so a crafted file cannot
// drive a terminal, and long text is cut short with "…".

#include <cstddef>
#include <string>
#include <string_view>

namespace quendle {

inline constexpr std::size_t kMaxQuotedCharacters = 80;

// At most maxCharacters characters of `text` (an escape counts as one), with
// "…" when something was left out.
std::string QuoteForMessage(std::string_view text, std::size_t maxCharacters = kMaxQuotedCharacters);

// All of `text`, escaped the same way.
std::string EscapeForMessage(std::string_view text);

}  // namespace quendle
