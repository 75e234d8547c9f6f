// play and verify: running moves on a level without the game.

#include <iostream>

#include "command_support.h"
#include "commands.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "level/level_texts.h"
#include "level/message_text.h"
#include "play/level_completion.h"
#include "play/move_letters.h"

namespace quendle::tool {

// Loads the level with a fixed seed of 1 and runs the move letters through MoveRules with silent
// effects. It then prints the board as plain level text, the record returned by ExecuteLetters,
// the cursor and whether the level is solved. With the same file, level and letters, the output is
// the same every time.
int Play(const Args& args) {
    if (args.size() != 3) throw UsageError{"play takes FILE, LEVEL and MOVES"};
    const int level = ParseInt(args[1], "LEVEL");
    Board board;
    LevelRandom random(1);
    LoadLevel(board, ReadAnyLevelFile(args[0]), level, random);
    SilentMoveEffects effects;
    MoveRules rules(board, effects, random);
    // Verify treats the length of this record as the number of letters that took effect.
    const std::string record = ExecuteLetters(rules, args[2]);
    for (const std::string& line : DumpLevel(board, false)) std::cout << line << '\n';
    std::cout << "= record " << record << '\n';
    std::cout << "= cursor " << board.CurrentCursor << '\n';
    std::cout << "= solved " << (IsSolved(board) ? "yes" : "no") << '\n';
    return 0;
}

// Reads and indexes the file once, then loads each level 1..count by that index with seed 1. A
// level that fails to load, or whose stored solution does not leave it solved, is printed and
// counted as failed.
int Verify(const Args& args) {
    if (args.size() != 1) throw UsageError{"verify takes FILE"};
    const LevelFile file = ReadAnyLevelFile(args[0]);
    const LevelIndex index = IndexLevels(file);
    const int count = index.Count();
    int verified = 0, failed = 0;
    for (int level = 1; level <= count; ++level) {
        Board board;
        LevelRandom random(1);
        try {
            LoadLevel(board, file, index, level, random);
        } catch (const LevelError& e) {
            std::cout << "level " << level << ": cannot be loaded: " << e.what() << '\n';
            ++failed;
            continue;
        }
        // A level without a stored solution counts as neither verified nor failed.
        if (board.StoredSolution.empty()) continue;
        SilentMoveEffects effects;
        MoveRules rules(board, effects, random);
        const std::string record = ExecuteLetters(rules, board.StoredSolution);
        if (IsSolved(board)) {
            ++verified;
            continue;
        }
        ++failed;
        std::cout << "level " << level << " \"" << QuoteForMessage(board.LevelName)
                  << "\": not solved after its stored solution (" << record.size() << " of "
                  << board.StoredSolution.size() << " letters took effect)\n";
    }
    // The summary line is printed only when nothing failed. For example, 10 levels where 2 have no
    // solution and 8 solve print "8 levels verified".
    if (failed > 0) return 1;
    std::cout << verified << (verified == 1 ? " level" : " levels") << " verified\n";
    return 0;
}

}  // namespace quendle::tool
