// How long the player waits for a hint: one benchmark per level of the
// game's own set, each from the level's start, where the search is longest.
// The goal is an answer within 2 s on every level; a level that gets no
// answer in 10 s is reported as an error.
//
// Run: build-rel/benchmarks/hint_benchmark (--benchmark_filter=LostBox for the
// check after every move alone)

#include <benchmark/benchmark.h>

#include <vector>

#include "level/level_collection.h"
#include "level/level_loader.h"
#include "solver/dead_position_check.h"
#include "solver/hint.h"

namespace {

void HintFromTheStart(benchmark::State& state, const quendle::LevelFile* levels, int number) {
    quendle::Board board;
    quendle::LevelRandom random(1);
    quendle::LoadLevel(board, *levels, number, random);
    quendle::SolveOptions options;
    options.seconds = 10;
    for (auto _ : state) {
        const quendle::Hint hint = quendle::FindHint(board, options);
        if (hint.kind != quendle::Hint::Kind::kNextMoves) state.SkipWithError("no hint");
        benchmark::DoNotOptimize(hint.letters.data());
    }
}

// The lost-box check runs after every move: it must stay far below a
// millisecond. Measured over every level's start position in turn.
void LostBoxCheck(benchmark::State& state, const quendle::LevelFile* levels, int count) {
    std::vector<quendle::Board> boards(static_cast<std::size_t>(count));
    quendle::LevelRandom random(1);
    for (int number = 1; number <= count; ++number)
        quendle::LoadLevel(boards[static_cast<std::size_t>(number - 1)], *levels, number, random);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quendle::FindLostBoxes(boards[next]));
        next = (next + 1) % boards.size();
    }
}

}  // namespace

int main(int argc, char** argv) {
    static const quendle::LevelCollection levels = quendle::ReadCollection(QUENDLE_LEVELS_FILE);
    for (int number = 1; number <= levels.levelCount; ++number)
        benchmark::RegisterBenchmark(("Hint/level" + std::to_string(number)).c_str(), HintFromTheStart, &levels.file,
                                     number)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RegisterBenchmark("LostBoxCheck", LostBoxCheck, &levels.file, levels.levelCount)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
