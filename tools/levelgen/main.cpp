// quendle-levelgen deep ...: deep levels pulled back from their solved
// position (deep_mode.h).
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
#include "deep_mode.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "piece_use.h"
#include "play/move_letters.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

using namespace quendle;

int main(int argc, char* argv[]) {
    if (argc >= 2 && std::string(argv[1]) == "deep") return levelgen::RunDeep(argc - 2, argv + 2);
    if (argc < 4) {
        std::cerr << "usage: quendle-levelgen THEME COUNT SEED [--seconds S]\n"
                     "THEME: boxes, water, turnstiles, figures or mixed\n"
                     "   or: quendle-levelgen deep COUNT SEED [OPTIONS]  (quendle-levelgen deep --help)\n";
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
        if (stats.pushes < 4 || stats.moves < 12 || !levelgen::UsesEveryPiece(board, result.letters)) continue;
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
