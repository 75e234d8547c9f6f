#pragma once
// The pseudo-random shift sequence behind the line cipher.
//
// The sequence was defined on a machine that computes in 80-bit extended
// precision (64-bit mantissa) and stores doubles in between. Because every step
// multiplies by 997, later shifts depend on each of those roundings, so they are
// reproduced here bit for bit with integer arithmetic instead of trusting
// whatever `long double` happens to be on the machine.

#include <cstdint>

namespace quendle {

class ShiftSequence {
public:
    // Starts the sequence for |key|: x = |key / pi| rounded to extended, then double.
    explicit ShiftSequence(std::int64_t key);

    // The shift for the next character position, in 0 .. alphabetSize - 1.
    int Next(int alphabetSize);

    // The current state, for tests against an independent computation.
    double State() const { return x_; }

private:
    double x_;
};

}  // namespace quendle
