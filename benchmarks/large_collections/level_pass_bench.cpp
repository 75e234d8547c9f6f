// Loading every level of a large collection, as verify and pack do: with the
// level index built once, and by searching the file anew for each level.

#include <benchmark/benchmark.h>

#include <string>

#include "level/level_file.h"
#include "level/level_loader.h"

namespace quendle {
namespace {

// Builds a plain file of identical levels, six lines each. Field positions 2 and 4 of "B0200" read
// "02" and "00", a box at column 2, row 0. That cell is floor, the third cell of "F   D". "C0000"
// puts a figure at column 0, row 0.
LevelFile Collection(int levels) {
    LevelFile file;
    file.name = "collection";
    for (int i = 0; i < levels; ++i)
        for (const char* line : {"NLevel", "SRR", "F   D", "F P  ", "B0200", "C0000"}) file.lines.emplace_back(line);
    return file;
}

void LoadEveryLevelIndexed(benchmark::State& state) {
    const LevelFile file = Collection(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The index is rebuilt in every iteration, so its one linear scan is part of the measured
        // time.
        const LevelIndex index = IndexLevels(file);
        for (int level = 1; level <= index.Count(); ++level) {
            Board board;
            LevelRandom random(1);
            LoadLevel(board, file, index, level, random);
            benchmark::DoNotOptimize(board.BoxCount);
        }
    }
    // Items are loaded levels, so the report shows levels per second and the two methods can be
    // compared at each size.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoadEveryLevelSearchingEachTime(benchmark::State& state) {
    const LevelFile file = Collection(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int count = CountLevels(file);
        for (int level = 1; level <= count; ++level) {
            Board board;
            LevelRandom random(1);
            // This overload builds a fresh index on each call, scanning all lines again: at 40000
            // levels that is 40000 scans of 240000 lines.
            LoadLevel(board, file, level, random);
            benchmark::DoNotOptimize(board.BoxCount);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each argument is a level count; the file holds six times that many lines.
BENCHMARK(LoadEveryLevelIndexed)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEveryLevelSearchingEachTime)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendle

BENCHMARK_MAIN();
