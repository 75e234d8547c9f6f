// The solver: how many levels it solves in the hint's budget, how many
// positions a second it stores, and what a stored position costs in memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_data.h"
#include "level/level_collection.h"
#include "level/level_loader.h"
#include "solver/box_level.h"
#include "solver/packing_order.h"
#include "solver/quick_search.h"
#include "solver/searches.h"
#include "solver/solver.h"

namespace quendle::bench {
namespace {

const std::vector<Board>& MicrobanLevels() {
    static const std::vector<Board> levels = [] {
        std::vector<Board> loaded;
        const LevelCollection collection = ReadCollection(GameDir() / "collections" / "microban1.xsb");
        for (int n = 1; n <= collection.levelCount; ++n) {
            Board board;
            LevelRandom random(1);
            LoadLevel(board, collection.file, n, random);
            loaded.push_back(board);
        }
        return loaded;
    }();
    return levels;
}

// Solves every level of a set with `seconds` each and reports the counts.
void SolveSet(benchmark::State& state, const std::vector<Board>& levels, double seconds) {
    for (auto _ : state) {
        int solved = 0;
        std::uint64_t positions = 0;
        double spent = 0.0, slowest = 0.0;
        for (const Board& level : levels) {
            SolveOptions options;
            options.seconds = seconds;
            const SolveResult result = Solve(level, options);
            if (result.status == SolveStatus::kSolved) ++solved;
            positions += result.positions;
            spent += result.seconds;
            slowest = std::max(slowest, result.seconds);
        }
        state.counters["levels"] = static_cast<double>(levels.size());
        state.counters["solved"] = solved;
        state.counters["slowest_s"] = slowest;
        state.counters["positions_per_s"] = spent > 0 ? static_cast<double>(positions) / spent : 0.0;
    }
}

// The game's own set with the hint's budget of one second a level.
void BM_SolveOwnLevels(benchmark::State& state) {
    SolveSet(state, AllLevels(), 1.0);
}
BENCHMARK(BM_SolveOwnLevels)->Unit(benchmark::kSecond)->Iterations(1);

// Microban I, the shipped collection, at `Arg` seconds a level.
void BM_SolveMicroban(benchmark::State& state) {
    SolveSet(state, MicrobanLevels(), static_cast<double>(state.range(0)));
}
BENCHMARK(BM_SolveMicroban)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

// Memory per stored position: the growth of the peak resident size over one
// long search on a level the solver cannot finish quickly.
void BM_MemoryPerPosition(benchmark::State& state) {
    const std::vector<Board>& levels = MicrobanLevels();
    const Board& level = levels.back();
    for (auto _ : state) {
        const long before = PeakResidentKb();
        SolveOptions options;
        options.seconds = 5.0;
        const SolveResult result = Solve(level, options);
        const long grown = PeakResidentKb() - before;
        state.counters["positions"] = static_cast<double>(result.positions);
        state.counters["peak_growth_kB"] = static_cast<double>(grown);
        state.counters["bytes_per_position"] =
            result.positions > 0 ? 1024.0 * static_cast<double>(grown) / static_cast<double>(result.positions) : 0.0;
    }
}
BENCHMARK(BM_MemoryPerPosition)->Unit(benchmark::kSecond)->Iterations(1);

// Positions a second of the quick push search alone (both sides, macros) on
// the last Microban level, which it cannot finish, with `Arg` threads (0: all
// cores). The positions stored for a given amount of work are the same for
// every thread count, so this shows what the threads gain.
void BM_QuickSearchThreads(benchmark::State& state) {
    const SearchContext context(MicrobanLevels().back());
    for (auto _ : state) {
        const auto start = SolverClock::now();
        const SearchOutcome outcome = BoxSearch(context, {start + std::chrono::seconds(5), 6'000'000, nullptr}, 6, true,
                                                true, static_cast<int>(state.range(0)));
        const double seconds = std::chrono::duration<double>(SolverClock::now() - start).count();
        state.counters["positions"] = static_cast<double>(outcome.positions);
        state.counters["positions_per_s"] = static_cast<double>(outcome.positions) / seconds;
    }
}
BENCHMARK(BM_QuickSearchThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Positions a second of the game's quick search (two searches side by side,
// each on a core of its own where there are two) on the same level, with
// `Arg` threads (0: all cores).
void BM_QuickSearchSideBySide(benchmark::State& state) {
    const SearchContext context(MicrobanLevels().back());
    for (auto _ : state) {
        const auto start = SolverClock::now();
        const SearchOutcome outcome = QuickSearch(context, {start + std::chrono::seconds(5), 12'000'000, nullptr},
                                                  static_cast<int>(state.range(0)));
        const double seconds = std::chrono::duration<double>(SolverClock::now() - start).count();
        state.counters["positions"] = static_cast<double>(outcome.positions);
        state.counters["positions_per_s"] = static_cast<double>(outcome.positions) / seconds;
        state.counters["solved"] = outcome.status == SolveStatus::kSolved ? 1 : 0;
    }
}
BENCHMARK(BM_QuickSearchSideBySide)->Arg(1)->Arg(0)->MeasureProcessCPUTime()->Unit(benchmark::kSecond)->Iterations(1);

// The packing orders a quick search with the packing feature works out once
// before it starts (destinations and starting cells), over Microban I.
void BM_PackingOrders(benchmark::State& state) {
    std::vector<SolverLevel> infos;
    for (const Board& board : MicrobanLevels())
        if (BoxLevel::Fits(board)) infos.emplace_back(board);
    std::vector<BoxLevel> levels(infos.begin(), infos.end());
    for (auto _ : state) {
        double slowest = 0.0;
        for (const BoxLevel& level : levels) {
            const auto start = SolverClock::now();
            benchmark::DoNotOptimize(PackingOrder::ForDestinations(level));
            benchmark::DoNotOptimize(PackingOrder::ForStartingCells(level));
            slowest = std::max(slowest, std::chrono::duration<double>(SolverClock::now() - start).count());
        }
        state.counters["levels"] = static_cast<double>(levels.size());
        state.counters["slowest_ms"] = 1000.0 * slowest;
    }
}
BENCHMARK(BM_PackingOrders)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quendle::bench
