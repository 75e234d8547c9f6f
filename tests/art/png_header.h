// Reads the header of a PNG file: how the file stores its pixels, which
// QImage hides once the picture is loaded.
#pragma once

#include <optional>
#include <string>

namespace quendle::test {

struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;  // 2 = RGB, 3 = palette, 6 = RGB with alpha
};

std::optional<PngHeader> ReadPngHeader(const std::string& path);

}  // namespace quendle::test
