#include "level/shift_sequence.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace quendle {
namespace {

__extension__ typedef unsigned __int128 u128;

// pi rounded to 64 bits of mantissa: kPiMantissa * 2^-62.
constexpr std::uint64_t kPiMantissa = 0xC90FDAA22168C235ull;
constexpr int kPiExponent = -62;

int BitLength(u128 v) {
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    if (hi != 0) return 128 - std::countl_zero(hi);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// A non-negative binary number mantissa * 2^exponent.
struct Scaled {
    u128 mantissa;
    int exponent;
};

// Rounds value * 2^exponent (plus a sticky "something below" bit) to `bits`
// significant bits, to nearest with ties to even, as the FPU does.
Scaled RoundToBits(Scaled v, bool sticky, int bits) {
    const int length = BitLength(v.mantissa);
    if (length <= bits) return v;  // exact already (a set sticky bit lies below any kept bit)
    const int drop = length - bits;
    const u128 kept = v.mantissa >> drop;
    const u128 rest = v.mantissa & ((u128{1} << drop) - 1);
    const u128 half = u128{1} << (drop - 1);
    bool up = false;
    if (rest > half || (rest == half && sticky)) up = true;
    else if (rest == half && !sticky) up = (kept & 1) != 0;
    Scaled r{kept + (up ? 1 : 0), v.exponent + drop};
    if (BitLength(r.mantissa) > bits) {  // carried into a new bit
        r.mantissa >>= 1;
        ++r.exponent;
    }
    return r;
}

// Extended result stored as a double: a second rounding, to 53 bits.
double StoreAsDouble(Scaled extended) {
    const Scaled d = RoundToBits(extended, false, 53);
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(d.mantissa)), d.exponent);
}

// A double as integer mantissa and exponent (x >= 0, finite).
Scaled Split(double x) {
    if (x == 0.0) return {0, 0};
    int e = 0;
    const double f = std::frexp(x, &e);  // x = f * 2^e, f in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    return {m, e - 53};
}

// |key| / pi, correctly rounded to 64 bits, then stored as double.
double InitialState(std::int64_t key) {
    const u128 k = static_cast<u128>(key < 0 ? -key : key);
    if (k == 0) return 0.0;
    // Long division in two steps of 64 bits each yields >= 66 quotient bits
    // plus an exact remainder for the sticky bit.
    const int lead = 127 - BitLength(k);  // shift k so the numerator uses 127 bits
    const u128 numerator = k << lead;
    const u128 q1 = numerator / kPiMantissa;
    const u128 r1 = numerator % kPiMantissa;
    const u128 q2 = (r1 << 64) / kPiMantissa;
    const u128 r2 = (r1 << 64) % kPiMantissa;
    // Quotient of (k * 2^lead * 2^64) / (pi * 2^62) = k/pi * 2^(lead + 2)
    Scaled q{(q1 << 64) | q2, -(lead + 2)};
    return StoreAsDouble(RoundToBits(q, r2 != 0, 64));
}

}  // namespace

ShiftSequence::ShiftSequence(std::int64_t key) : x_(InitialState(key)) {}

int ShiftSequence::Next(int alphabetSize) {
    x_ -= std::trunc(x_);  // exact for doubles

    // Trunc(n * x) from the exact product.
    const Scaled s = Split(x_);
    const u128 product = s.mantissa * static_cast<u128>(alphabetSize);
    int shift = 0;
    if (s.mantissa != 0 && -s.exponent < 128) shift = static_cast<int>(product >> -s.exponent);

    // x := 997 * x + pi in extended precision, stored as double. The sum lies in
    // [pi, 997 + pi), so a fixed point with 2^-116 units holds it in 127 bits.
    constexpr int kUnit = -116;
    const u128 scaled = s.mantissa * 997;  // exact: below 2^63
    u128 sum = u128{kPiMantissa} << (kPiExponent - kUnit);
    bool sticky = false;
    const int offset = s.exponent - kUnit;
    if (s.mantissa != 0) {
        if (offset >= 0) {
            sum += scaled << offset;
        } else if (-offset < 128) {
            sum += scaled >> -offset;
            sticky = (scaled & ((u128{1} << -offset) - 1)) != 0;
        } else {
            sticky = true;
        }
    }
    x_ = StoreAsDouble(RoundToBits(Scaled{sum, kUnit}, sticky, 64));
    return shift;
}

}  // namespace quendle
