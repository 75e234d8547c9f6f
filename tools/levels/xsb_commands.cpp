// import-xsb and export-xsb: the standard Sokoban text format.

#include <iostream>

#include "command_support.h"
#include "commands.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "level/message_text.h"
#include "level/xsb_format.h"

namespace quendle::tool {

// Writes a header comment, then each level that converts, preceded by a blank line. An untitled
// level is named "Level N", where N is its position in the file counting the levels left out, so
// the names match the line numbers in the messages.
int ImportXsb(const Args& args) {
    if (args.size() != 1) throw UsageError{"import-xsb takes FILE"};
    const std::vector<XsbLevel> levels = ParseXsb(ReadWholeFile(args[0]));
    if (levels.empty()) throw LevelError(args[0] + ": no Sokoban level in it");
    // A level that does not fit is reported on standard error and left out;
    // the others are still imported.
    int imported = 0;
    std::cout << "; Imported from " << std::filesystem::path(args[0]).filename().string() << '\n';
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A copy, so the title can be filled in without changing the parsed list.
        XsbLevel level = levels[i];
        if (level.title.empty()) level.title = "Level " + std::to_string(i + 1);
        try {
            const std::vector<std::string> plain = XsbToPlain(level);
            std::cout << '\n';
            for (const std::string& line : plain) std::cout << line << '\n';
            ++imported;
        } catch (const LevelError& e) {
            std::cerr << "quendle-levels import-xsb: " << args[0] << ", level " << i + 1 << " \""
                      << QuoteForMessage(level.title) << "\" (line " << level.firstLine << "): left out: " << e.what()
                      << '\n';
        }
    }
    // Flushed so the imported text is written before the error that follows when nothing fitted.
    std::cout.flush();
    if (imported == 0) throw LevelError(args[0] + ": none of its levels fits the game's board");
    return 0;
}

// Prints "; " and the level name as the first line, then the rows that BoardToXsb gives for the
// level as loaded with seed 1.
int ExportXsb(const Args& args) {
    if (args.size() != 2) throw UsageError{"export-xsb takes FILE and LEVEL"};
    const int number = ParseInt(args[1], "LEVEL");
    Board board;
    LevelRandom random(1);
    LoadLevel(board, ReadAnyLevelFile(args[0]), number, random);
    const std::vector<std::string> rows = BoardToXsb(board);
    std::cout << "; " << board.LevelName << '\n';
    for (const std::string& row : rows) std::cout << row << '\n';
    return 0;
}

}  // namespace quendle::tool
