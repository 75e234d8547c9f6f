#pragma once
// The texts of the message dialog, German and English.

#include <QString>

namespace quendle {

enum class Buttons { YesOnly = 1, YesNo = 2 };

// Numbers 10 and 11 carry the caller's own text.
inline constexpr int kTextMessage = 10;
inline constexpr int kTextQuestion = 11;

struct Message {
    Buttons buttons;
    QString text;  // lines separated by '\n'
};

// The table message `number` (1 .. 14 but 10 and 11) in the language; false
// for any other number.
bool TableMessage(int number, int languageIndex, Message& out);

// Picks the German text when languageIndex is 1 and the English one otherwise.
inline QString InLanguage(int languageIndex, const char* german, const char* english) {
    return QString::fromUtf8(languageIndex == 1 ? german : english);
}

}  // namespace quendle
