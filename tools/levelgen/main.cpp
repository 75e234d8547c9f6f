// quendle-levelgen THEME COUNT SEED [--seconds S]: proposes COUNT candidate
// levels of a theme (boxes, water, turnstiles, figures, mixed) as plain level
// text with their optimal solutions. Only candidates whose shortest solution
// uses every piece of the theme are proposed; the level author chooses from
// them, tidies and names what the game ships.

#include <iostream>
#include <random>
#include <set>
#include <string>

#include "candidate.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "play/move_letters.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace {

using namespace quendle;

// Whether the solution pushes every block (one sinks at least), turns every
// turnstile and lets every figure push something.
bool UsesEveryPiece(const Board& level, const std::string& letters) {
    Board board = level;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    std::vector<bool> blockMoved(kMaxBlocks + 1), turned(kMaxTurnstiles + 1), pushed(kMaxCursors + 1);
    for (const char letter : letters) {
        const Board before = board;
        if (!ExecuteLetter(rules, letter)) continue;
        bool push = false;
        for (int n = 1; n <= board.BlockCount; ++n)
            if (board.Blocks[n].Col != before.Blocks[n].Col || board.Blocks[n].Row != before.Blocks[n].Row)
                push = blockMoved[n] = true;
        for (int n = 1; n <= board.TurnstileCount; ++n)
            if (board.Turnstiles[n].Orientation != before.Turnstiles[n].Orientation) push = turned[n] = true;
        for (int n = 1; n <= board.BoxCount; ++n)
            if (board.Boxes[n].Col != before.Boxes[n].Col || board.Boxes[n].Row != before.Boxes[n].Row) push = true;
        if (push) pushed[before.CurrentCursor] = true;
    }
    bool sunk = board.BlockCount == 0;
    for (int n = 1; n <= board.BlockCount; ++n) {
        if (!blockMoved[n]) return false;
        sunk = sunk || board.Blocks[n].Width == 0;
    }
    for (int n = 1; n <= board.TurnstileCount; ++n)
        if (!turned[n]) return false;
    for (int n = 1; n <= board.CursorCount; ++n)
        if (!pushed[n]) return false;
    return sunk;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: quendle-levelgen THEME COUNT SEED [--seconds S]\n"
                     "THEME: boxes, water, turnstiles, figures or mixed\n";
        return 2;
    }
    levelgen::Theme theme{};
    if (!levelgen::ParseTheme(argv[1], theme)) {
        std::cerr << "quendle-levelgen: unknown theme '" << argv[1] << "'\n";
        return 2;
    }
    const int count = std::stoi(argv[2]);
    std::mt19937 random(static_cast<std::uint32_t>(std::stoul(argv[3])));
    SolveOptions options;
    options.seconds = argc >= 6 && std::string(argv[4]) == "--seconds" ? std::stod(argv[5]) : 1.0;
    options.maxPositions = 1'000'000;

    std::set<std::vector<std::string>> seen;
    for (int found = 0, tries = 0; found < count && tries < count * 400; ++tries) {
        std::vector<std::string> lines = levelgen::MakeCandidate(theme, random);
        if (!seen.insert(lines).second) continue;
        LevelFile file;
        file.name = "candidate";
        file.lines = {"N" + std::string(argv[1])};
        file.lines.insert(file.lines.end(), lines.begin(), lines.end());
        Board board;
        LevelRandom levelRandom(1);
        try {
            LoadLevel(board, file, 1, levelRandom);
        } catch (const LevelError&) {
            continue;
        }
        const SolveResult result = Solve(board, options);
        if (result.status != SolveStatus::kSolved || !result.optimal) continue;
        const SolutionStats stats = PlaySolution(board, result.letters);
        if (stats.pushes < 4 || stats.moves < 12 || !UsesEveryPiece(board, result.letters)) continue;
        ++found;
        std::cout << "; " << argv[1] << " moves " << stats.moves << " pushes " << stats.pushes << " positions "
                  << result.positions << '\n'
                  << "N" << argv[1] << '\n'
                  << "S" << result.letters << '\n';
        for (const std::string& line : lines) std::cout << line << '\n';
        std::cout << '\n' << std::flush;
    }
    return 0;
}
