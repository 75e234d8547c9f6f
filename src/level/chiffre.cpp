/*
 * Holds the alphabet and the key of the line cipher and shifts each alphabet character of a line
 * by a step drawn from a ShiftSequence seeded with the key. Characters outside the alphabet pass
 * unchanged, but they still take a step.
 */
#include "level/chiffre.h"

#include <climits>
#include <stdexcept>

#include "level/shift_sequence.h"

namespace quendle {

void TChiffre::Init(std::string_view alphabet, int key) {
    alphabet_ = alphabet.empty() ? std::string(kDefaultAlphabet) : std::string(alphabet);
    // INT_MIN is refused because negating it overflows int.
    if (key == INT_MIN) throw std::invalid_argument("cipher key out of range");
    key_ = key < 0 ? -key : key;
}

std::string TChiffre::Transform(std::string_view line, int key) const {
    std::string out(line);
    if (out.empty()) return out;
    const int n = static_cast<int>(alphabet_.size());
    ShiftSequence sequence(key);
    for (char& c : out) {
        int shift = sequence.Next(n);  // every position consumes a step
        if (key < 0) shift = -shift;
        const auto j = alphabet_.find(c);
        // Adding n keeps the index non-negative when the shift is negative, down to a shift of -n.
        if (j != std::string::npos) c = alphabet_[(static_cast<int>(j) + shift + n) % n];
    }
    return out;
}

}  // namespace quendle
