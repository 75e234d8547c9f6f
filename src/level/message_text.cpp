/*
 * Escapes text for messages in one pass: printable ASCII passes as it is, well-formed UTF-8 above
 * the C1 range passes whole, and every other byte becomes a \x escape with two hex digits.
 */
#include "level/message_text.h"

#include "level/utf8.h"

namespace quendle {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

std::string Escape(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // The limit is checked before each character, so "abc" with a limit of 2 gives "ab…", and
        // text of exactly the limit gets no ellipsis.
        if (characters == maxCharacters) return out + "\xE2\x80\xA6";  // "…"
        ++characters;
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
            continue;
        }
        char32_t value = 0;
        const std::size_t length = byte >= 0x80 ? DecodeUtf8(text, i, value) : 0;
        // C1 controls (U+0080..U+009F) and line separators act on terminals too.
        if (length == 0 || value <= 0x9F || value == 0x2028 || value == 0x2029) {
            // Only this one byte is escaped, so a two-byte C1 control yields two escapes, each
            // counted as a character.
            AppendEscaped(out, byte);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

std::string QuoteForMessage(std::string_view text, std::size_t maxCharacters) {
    return Escape(text, maxCharacters);
}

std::string EscapeForMessage(std::string_view text) {
    // The count never reaches npos, so nothing is cut.
    return Escape(text, std::string_view::npos);
}

}  // namespace quendle
