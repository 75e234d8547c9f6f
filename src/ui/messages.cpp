/*
 * Maps a message number to the buttons and text of a dialog. A table indexed directly by the
 * number holds the buttons and the text in both languages. TableMessage checks the number, copies
 * the buttons and picks the text through InLanguage.
 */
#include "ui/messages.h"

#include <array>

namespace quendle {
namespace {

// One table row: the buttons the dialog offers and the same text in German and in English, both as
// UTF-8.
struct Entry {
    Buttons buttons;
    const char* german;
    const char* english;
};

// Indexed by the message number itself, so the 15 rows cover numbers 0 to 14. Rows 0, 10 and 11
// only keep the positions in step, because TableMessage never reads them.
constexpr std::array<Entry, 15> kTable = {{
    {Buttons::YesOnly, "", ""},
    {Buttons::YesOnly, "Hurra, geschafft!", "Hurrah, you did it!"},
    {Buttons::YesNo, "Willst Du die Stufe wirklich aufgeben?", "Do you really want to give up the level?"},
    {Buttons::YesNo, "Willst Du wirklich schon aufhören?", "Do you really want to go?"},
    {Buttons::YesNo, "Willst Du die Partie wirklich aufgeben?", "Do you really want to give up the game?"},
    {Buttons::YesOnly, "Du warst leider zu langsam!", "Sorry, you weren't quick enough!"},
    {Buttons::YesOnly, "Gratulation, Du hast alle Stufen gelöst.", "Congratulation, you solved all levels."},
    {Buttons::YesOnly, "Das Spiel ist leider aus.", "Sorry, game over!"},
    {Buttons::YesOnly, "Auf zur nächsten Stufe!", "The next level is waiting!"},
    {Buttons::YesOnly, "Du hast leider verloren!", "Sorry, that was it!"},
    {Buttons::YesOnly, "", ""},
    {Buttons::YesNo, "", ""},
    {Buttons::YesOnly, "Spiel angehalten.\nWeitermachen?", "Game paused.\nContinue?"},
    {Buttons::YesNo, "Leider nein!\nStufe wiederholen?", "That was it!\nRepeat level?"},
    {Buttons::YesNo, "Hurra, geschafft!\nMit der nächste Stufe weitermachen?",
     "Hurrah, you made it!\nContinue with next level?"},
}};

}  // namespace

bool TableMessage(int number, int languageIndex, Message& out) {
    // Every number outside 1..14, and each of the two caller-text numbers, is refused before
    // kTable is indexed. For example, 15 or 10 returns false and leaves `out` untouched.
    if (number < 1 || number > 14 || number == kTextMessage || number == kTextQuestion) return false;
    const Entry& e = kTable[static_cast<std::size_t>(number)];
    out.buttons = e.buttons;
    out.text = InLanguage(languageIndex, e.german, e.english);
    return true;
}

}  // namespace quendle
