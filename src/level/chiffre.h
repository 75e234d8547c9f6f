#pragma once
// The line cipher of the level file: every letter or digit is shifted through a
// fixed alphabet by an amount that depends on the key and on its position in
// the line. Deciphering is the same transform with the negated key.

#include <string>
#include <string_view>

namespace quendle {

// The key the game's own level file is enciphered with.
inline constexpr int kLevelFileKey = 6173;

class TChiffre {
public:
    // An empty alphabet selects the default one; the key is kept as |key|.
    void Init(std::string_view alphabet, int key);

    // Positive key enciphers, negative key deciphers.
    std::string Transform(std::string_view line, int key) const;

    std::string Encipher(std::string_view line) const { return Transform(line, key_); }
    std::string Decipher(std::string_view line) const { return Transform(line, -key_); }

    const std::string& Alphabet() const { return alphabet_; }
    int Key() const { return key_; }

private:
    std::string alphabet_ = std::string(kDefaultAlphabet);
    int key_ = kLevelFileKey;

    static constexpr std::string_view kDefaultAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
};

}  // namespace quendle
