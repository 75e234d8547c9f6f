/*
 * Tests QuoteForMessage and EscapeForMessage, which prepare text taken from files for error
 * messages. Control bytes, C1 and line-separator characters, and bytes that are not valid UTF-8
 * become lower-case \xNN escapes, while printable UTF-8 stays as it is. QuoteForMessage also cuts
 * its result after 80 input units and appends a three-byte marker. EscapeForMessage keeps the
 * whole text.
 */
#include "level/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quendle {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    std::string shown;
};

class QuoteForMessageTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteForMessageTest, ShowsTextSafely) {
    EXPECT_EQ(QuoteForMessage(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteForMessageTest,
    ::testing::Values(
        QuoteCase{"PlainText", "F  D B0100", "F  D B0100"}, QuoteCase{"Escape", "B\x1b[31mred", "B\\x1b[31mred"},
        QuoteCase{"NulAndBell", std::string("a\0b\a", 4), "a\\x00b\\x07"}, QuoteCase{"Delete", "x\x7f", "x\\x7f"},
        QuoteCase{"Utf8Kept", "J\xC3\xB6rg \xE2\x82\xAC", "J\xC3\xB6rg \xE2\x82\xAC"},
        // U+009B is the one-byte CSI of 8-bit terminals.
        QuoteCase{"C1Control",
                  "a\xC2\x9B"
                  "b",
                  "a\\xc2\\x9bb"},
        QuoteCase{"LineSeparator", "a\xE2\x80\xA8", "a\\xe2\\x80\\xa8"},
        QuoteCase{"Windows1252Byte", "J\xF6rg", "J\\xf6rg"}, QuoteCase{"CutUtf8", "x\xE2\x82", "x\\xe2\\x82"},
        QuoteCase{"Long", std::string(200, 'a'), std::string(80, 'a') + "\xE2\x80\xA6"},
        QuoteCase{"EightyFit", std::string(80, 'a'), std::string(80, 'a')},
        QuoteCase{"LongEscapes", std::string(100, '\x1b'),
                  [] {
                      // The cut counts input bytes, not output: 100 escape bytes show as 80
                      // four-character escapes (320 characters) followed by the marker.
                      std::string s;
                      for (int i = 0; i < 80; ++i) s += "\\x1b";
                      return s + "\xE2\x80\xA6";
                  }()}),
    [](const auto& p) { return std::string(p.param.name); });

// A 300-byte text is not shortened; only the newline becomes \x0a.
TEST(EscapeForMessage, KeepsTheWholeTextButEscapesControls) {
    const std::string path = std::string(300, 'p') + "\n";
    EXPECT_EQ(EscapeForMessage(path), std::string(300, 'p') + "\\x0a");
}

}  // namespace
}  // namespace quendle
