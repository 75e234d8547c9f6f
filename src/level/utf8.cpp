/*
 * Decodes one UTF-8 character by the length its lead byte announces, checks every continuation
 * byte, then rejects overlong, surrogate and out-of-range results by returning 0.
 */
#include "level/utf8.h"

namespace quendle {

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& value) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t decoded = 0;
    if (lead < 0x80) {
        value = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        decoded = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        decoded = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        decoded = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        decoded = (decoded << 6) | (byte(i + k) & 0x3Fu);
    }
    // Indexed by length: C0 80 decodes to 0, below 0x80, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Leads F5 to F7 pass the lead mask but decode above 0x10FFFF, so this test refuses them.
    if (decoded < kSmallest[length] || decoded > 0x10FFFF || (decoded >= 0xD800 && decoded <= 0xDFFF)) return 0;
    value = decoded;
    return length;
}

}  // namespace quendle
