/*
 * Reads the first 26 bytes of a PNG file: the 8-byte signature, the first chunk's length and type,
 * which must be IHDR, then width, height, bit depth and colour type. A shorter file or another
 * signature gives no header.
 */
#include "png_header.h"

#include <array>
#include <cstring>
#include <fstream>

namespace quendle::test {

namespace {

// PNG stores its integers most significant byte first.
int BigEndian32(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

}  // namespace

std::optional<PngHeader> ReadPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 26> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PngHeader{BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20), bytes[24], bytes[25]};
}

}  // namespace quendle::test
