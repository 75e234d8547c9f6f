/*
 * Tests the shift sequence and the cipher built on it. The sequence is checked two ways: against
 * values pinned here, and against a reference step run in 80-bit long double arithmetic over many
 * keys. Cipher tests pin stored text for a few lines, then check several properties: round trips
 * keep the length, characters outside the alphabet stay as they are, and each line starts the
 * sequence afresh. The last test covers how Init treats a negative key and a given alphabet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "level/chiffre.h"
#include "level/shift_sequence.h"

namespace quendle {
namespace {

// Collects the first `count` values of Next(alphabetSize) from a fresh sequence for `key`.
std::vector<int> Shifts(std::int64_t key, int count, int alphabetSize = 62) {
    ShiftSequence sequence(key);
    std::vector<int> shifts;
    for (int i = 0; i < count; ++i) shifts.push_back(sequence.Next(alphabetSize));
    return shifts;
}

// The empty alphabet selects the default alphabet of 62 characters, as the Init test shows.
TChiffre LevelCipher() {
    TChiffre cipher;
    cipher.Init("", kLevelFileKey);
    return cipher;
}

// Computed once with the x87 FPU at 64-bit precision, and pinned here so the
// sequence stays the same on every machine.
TEST(ShiftSequence, MatchesPinnedShiftsOfTheLevelFileKey) {
    const std::vector<int> expected = {57, 17, 30, 32, 0,  42, 44, 8,  37, 7,  29, 9,  15, 37,
                                       61, 3,  48, 17, 59, 20, 5,  53, 1,  11, 50, 49, 43, 22,
                                       15, 9,  32, 60, 48, 9,  3,  41, 53, 19, 47, 38};
    EXPECT_EQ(Shifts(6173, 40), expected);
    // The negative key must give the same shifts, so the sign of the key is dropped.
    EXPECT_EQ(Shifts(-6173, 40), expected);
}

TEST(ShiftSequence, MatchesPinnedShiftsOfKeyOne) {
    const std::vector<int> expected = {19, 30, 12, 41, 19, 19, 38, 56, 16, 53,
                                       31, 31, 21, 16, 3,  54, 21, 8,  1,  58};
    EXPECT_EQ(Shifts(1, 20), expected);
}

TEST(ShiftSequence, KeyZeroGivesTheSequenceOfPiAlone) {
    // x starts at 0; each step then adds pi to 997 * x.
    const std::vector<int> shifts = Shifts(0, 3);
    // Only the first value is fixed by this reasoning: the fraction of 0 is 0, and 62 * 0 gives
    // shift 0.
    EXPECT_EQ(shifts[0], 0);
}

// The same sequence computed by the x87 FPU in extended precision, where this
// machine has it: an independent check of the integer emulation.
double X87Step(double x, int& shift) {
    // Without volatile, the product and sum could stay in wider registers or be fused. Storing
    // each one rounds it to long double once per step, and the return rounds the sum to double,
    // the precision State() holds.
    const long double pi = 0xC90FDAA22168C235p-62L;
    // Only the fraction enters the step. The shift is that fraction times 62, truncated, so it
    // always lies in 0..61.
    x = x - std::trunc(x);
    shift = static_cast<int>(62.0L * static_cast<long double>(x));
    volatile long double product = 997.0L * static_cast<long double>(x);
    volatile long double sum = product + pi;
    return static_cast<double>(sum);
}

TEST(ShiftSequence, AgreesWithExtendedPrecisionHardware) {
    // The 64-bit mantissa marks the 80-bit extended format; elsewhere the reference arithmetic
    // would differ, so the test skips.
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    } else {
        const long double pi = 0xC90FDAA22168C235p-62L;
        std::mt19937 random(20261212);
        // The fixed keys cover small keys, both signs and the 32-bit extremes. The 200 random keys
        // come from a fixed seed, so every run checks the same set.
        std::vector<std::int64_t> keys = {1, 2, 3, 7, 6173, -6173, 9999, 65535, 2147483647, -2147483647};
        for (int i = 0; i < 200; ++i) keys.push_back(std::uniform_int_distribution<std::int64_t>(-2147483647, 2147483647)(random));
        for (std::int64_t key : keys) {
            volatile long double quotient = static_cast<long double>(key < 0 ? -key : key) / pi;
            double x = static_cast<double>(quotient);
            ShiftSequence sequence(key);
            // The start state must equal |key| / pi, computed in long double and rounded to
            // double.
            ASSERT_EQ(sequence.State(), x) << "initial state of key " << key;
            for (int position = 0; position < 300; ++position) {
                int expected = 0;
                x = X87Step(x, expected);
                ASSERT_EQ(sequence.Next(62), expected) << "key " << key << " position " << position;
                // Both the shift and the state must agree at every step, so a drift in the state
                // is caught before it changes a shift.
                ASSERT_EQ(sequence.State(), x) << "key " << key << " position " << position;
            }
        }
    }
}

TEST(Chiffre, EnciphersToPinnedText) {
    const TChiffre cipher = LevelCipher();
    struct Case {
        const char* plain;
        const char* enciphered;
    };
    const Case cases[] = {
        {"NWarm-up", "In4Nm-cx"},
        {"F#    D#", "A#    v#"},
        {"B0301", "6HXW1"},
        {"SRRCRR", "NiviR7"},
    };
    for (const Case& c : cases) {
        // Each pair is checked both ways. Note the '-', '#' and spaces sitting unchanged at their
        // places in the pinned text.
        EXPECT_EQ(cipher.Encipher(c.plain), c.enciphered) << c.plain;
        EXPECT_EQ(cipher.Decipher(c.enciphered), c.plain) << c.enciphered;
    }
}

TEST(Chiffre, RoundTripsEveryKindOfLine) {
    const TChiffre cipher = LevelCipher();
    std::string longLine;
    // i % 62 % 26 cycles through 'A'..'Z'. The 150 characters run the sequence well past the
    // pinned prefixes.
    for (int i = 0; i < 150; ++i) longLine += static_cast<char>('A' + i % 62 % 26);
    const std::string lines[] = {
        "",
        "N",
        "NFirst level",
        longLine,
        "NLevel with \xE4\xF6\xFC\xDF and \xA9 bytes",
        std::string("NA\0B", 4),
        "F  DDWWPP  ##  ",
        "Szzzz0123456789",
    };
    for (const std::string& line : lines) {
        const std::string stored = cipher.Encipher(line);
        // Encipher maps byte to byte, so the stored line keeps the line's length.
        EXPECT_EQ(stored.size(), line.size());
        EXPECT_EQ(cipher.Decipher(stored), line) << line;
    }
}

TEST(Chiffre, LeavesCharactersOutsideTheAlphabetUnchanged) {
    const TChiffre cipher = LevelCipher();
    const std::string punctuation = "  .,;:-_#+*!?()[]{}\xE4\xC4";
    // Latin-1 bytes and punctuation pass through, and an empty line stays empty.
    EXPECT_EQ(cipher.Encipher(punctuation), punctuation);
    EXPECT_EQ(cipher.Encipher(""), "");
}

TEST(Chiffre, EqualLinesGiveEqualStoredLines) {
    const TChiffre cipher = LevelCipher();
    // A const cipher giving equal output for equal calls means each call restarts the sequence
    // instead of continuing it.
    EXPECT_EQ(cipher.Encipher("B0101"), cipher.Encipher("B0101"));
    // Every position consumes a step, even one outside the alphabet.
    EXPECT_EQ(cipher.Encipher("x B").substr(2), cipher.Encipher("xxB").substr(2));
}

TEST(Chiffre, InitTakesTheAbsoluteKeyAndDefaultAlphabet) {
    TChiffre cipher;
    cipher.Init("", -6173);
    EXPECT_EQ(cipher.Key(), 6173);
    EXPECT_EQ(cipher.Alphabet().size(), 62u);
    EXPECT_EQ(cipher.Encipher("NWarm-up"), LevelCipher().Encipher("NWarm-up"));

    // A second Init replaces the alphabet and key. With alphabet "AB", the letter 'C' is outside
    // it and passes through like '-', so only "ABBA" changes.
    cipher.Init("AB", 5);
    const std::string stored = cipher.Encipher("ABBA-C");
    EXPECT_EQ(stored.substr(4), "-C");
    EXPECT_EQ(cipher.Decipher(stored), "ABBA-C");
}

}  // namespace
}  // namespace quendle
