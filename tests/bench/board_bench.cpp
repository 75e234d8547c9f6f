// Board set-up, repaint and animation frames, at the default window size and
// at 1920 x 1080; and the memory the play field holds per level.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <algorithm>
#include <ctime>

#include "bench_data.h"
#include "pieces/play_field.h"

namespace quendle::bench {
namespace {

// CPU time of this thread in ms: on a shared, loaded machine the wall clock
// mostly measures the other programs.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

PlayField NewField() {
    PlayField field;
    field.SetBackgroundSheet(BackgroundSheet());
    return field;
}

// What the player waits for when a level starts or the window changes size
// so that the cells do: the set-up (every sprite built anew) and the first
// paint. Args: window size.
void BM_SetUpDearestBoard(benchmark::State& state) {
    const QSize size = FieldSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Board board = EveryTurnstileKindBoard();
        PlayField field = NewField();
        field.SetUpBoard(board, size);
        field.FormPaint(board);
        benchmark::DoNotOptimize(field.Canvas().constBits());
    }
}
BENCHMARK(BM_SetUpDearestBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every level in turn, as the level buttons go through them: a new level
// with the same play field (crates new, tiles kept for an unchanged cell
// size). Counters: the slowest and the mean level, in ms of CPU time. Each
// level's time is its best of the rounds: on a shared machine a single round
// catches the other programs' cache misses and page faults.
void BM_SetUpEveryLevel(benchmark::State& state) {
    const QSize size = FieldSize(static_cast<int>(state.range(0)));
    const std::vector<Board>& levels = AllLevels();
    std::vector<double> best(levels.size(), 1e9);
    for (auto _ : state) {
        PlayField field = NewField();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            Board board = levels[i];
            const double start = ThreadCpuMs();
            field.ReleasePieceSprites();
            field.SetUpBoard(board, size);
            field.FormPaint(board);
            best[i] = std::min(best[i], ThreadCpuMs() - start);
        }
    }
    const auto worst = std::max_element(best.begin(), best.end());
    double total = 0;
    for (double ms : best) total += ms;
    state.counters["worst_ms"] = worst != best.end() ? *worst : 0.0;
    state.counters["worst_level"] = worst != best.end() ? levels[worst - best.begin()].LevelNumber : 0;
    state.counters["mean_ms"] = total / static_cast<double>(std::max<std::size_t>(1, best.size()));
}
BENCHMARK(BM_SetUpEveryLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A repaint of the play field (board picture, then every piece) against a
// plain copy of a picture of the same size.
void BM_Repaint(benchmark::State& state) {
    const QSize size = FieldSize(static_cast<int>(state.range(0)));
    Board board = EveryTurnstileKindBoard();
    PlayField field = NewField();
    field.SetUpBoard(board, size);
    field.FormPaint(board);
    for (auto _ : state) {
        field.FormPaint(board);
        benchmark::DoNotOptimize(field.Canvas().constBits());
    }
}
BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainCopy(benchmark::State& state) {
    const QSize size = FieldSize(static_cast<int>(state.range(0)));
    QImage source(size, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PlainCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of a turnstile turn as the move animation draws it: the clean
// board under the 3 x 3 cells, the figure, the turnstile in its next step.
// Every frame of the turn comes round, so the first turn's steps count too.
void BM_TurnstileAnimationFrame(benchmark::State& state) {
    const QSize size = FieldSize(static_cast<int>(state.range(0)));
    Board board = EveryTurnstileKindBoard();
    PlayField field = NewField();
    field.SetUpBoard(board, size);
    field.FormPaint(board);
    const int cs = board.CellSize;
    int frame = 0;
    for (auto _ : state) {
        const TurnstileRecord& t = board.Turnstiles[2];  // an L: 32 steps
        const QPoint centre(board.BoardLeft + t.Col * cs, board.BoardTop + t.Row * cs);
        const QRect square(centre - QPoint(cs, cs), QSize(3 * cs, 3 * cs));
        QPainter painter(&field.Canvas());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(square.topLeft(), field.BoardBitmap(), square);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        field.DrawCursor(painter, 1, centre.x() + cs, centre.y(), 0);
        field.DrawTurnstile(painter, board, 2, centre.x(), centre.y(), frame);
        painter.end();
        frame = (frame + 1) % 32;
        benchmark::DoNotOptimize(field.Canvas().constBits());
    }
}
BENCHMARK(BM_TurnstileAnimationFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The memory the play field holds: every level set up and painted in turn;
// counters in MB: the process's peak, and the most that the field added to
// what the process held before it.
void BM_MemoryPerLevel(benchmark::State& state) {
    const QSize size = FieldSize(static_cast<int>(state.range(0)));
    const std::vector<Board>& levels = AllLevels();
    long most = 0;
    for (auto _ : state) {
        const long before = ResidentKb();
        PlayField field = NewField();
        for (const Board& level : levels) {
            Board board = level;
            field.ReleasePieceSprites();
            field.SetUpBoard(board, size);
            field.FormPaint(board);
            most = std::max(most, ResidentKb() - before);
        }
    }
    state.counters["field_mb"] = static_cast<double>(most) / 1024.0;
    state.counters["peak_mb"] = static_cast<double>(PeakResidentKb()) / 1024.0;
}
BENCHMARK(BM_MemoryPerLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quendle::bench
