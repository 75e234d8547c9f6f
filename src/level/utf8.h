#pragma once
// One decoder for UTF-8 text from files and players, strict about what it
// accepts: overlong forms, surrogates and values past U+10FFFF are malformed.

#include <cstddef>
#include <string_view>

namespace quendle {

// The length in bytes of the well-formed character at `i` (which must lie
// inside `text`), its code point in `value`; 0 for a malformed sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& value);

}  // namespace quendle
