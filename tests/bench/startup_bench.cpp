// The phases of start-up, each on its own, and the whole way to the first
// painted window (offscreen). The real-window time to map and paint is taken
// by tools/perf/startup.sh under X.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "bench_data.h"
#include "media/background_music.h"
#include "media/game_sounds.h"
#include "media/sdl_audio_device.h"
#include "pieces/picture_containers.h"
#include "store/settings.h"
#include "ui/dialog_pictures.h"
#include "ui/main_form.h"
#include "ui/start_checks.h"

namespace quendle::bench {
namespace {

QString GameFolder() {
    return QString::fromStdString(GameDir().string());
}

void BM_StartSettings(benchmark::State& state) {
    QTemporaryDir dir;
    {
        QSettings store(dir.filePath("quendle.ini"), QSettings::IniFormat);
        store.setValue("V2/common/tongue", 0);
        store.setValue("V2/common/level", 7);
    }
    for (auto _ : state) {
        QSettings store(dir.filePath("quendle.ini"), QSettings::IniFormat);
        benchmark::DoNotOptimize(ReadSettings(store).LevelNumber);
    }
}
BENCHMARK(BM_StartSettings)->Unit(benchmark::kMicrosecond);

void BM_StartLevelFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckLevelFile(GameDir()).levelCount);
}
BENCHMARK(BM_StartLevelFile)->Unit(benchmark::kMicrosecond);

void BM_StartPiecePictures(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckPiecePictures(GameDir()).has_value());
}
BENCHMARK(BM_StartPiecePictures)->Unit(benchmark::kMillisecond);

void BM_StartDialogPictures(benchmark::State& state) {
    for (auto _ : state) {
        DialogPictures pictures;
        pictures.LoadFrom(GameFolder() + "/pictures");
        benchmark::DoNotOptimize(pictures.Get("icon/quendle-256").width());
    }
}
BENCHMARK(BM_StartDialogPictures)->Unit(benchmark::kMillisecond);

void BM_StartFont(benchmark::State& state) {
    for (auto _ : state) {
        const int id = QFontDatabase::addApplicationFont(GameFolder() + "/qndl.ttf");
        benchmark::DoNotOptimize(id);
        QFontDatabase::removeApplicationFont(id);
    }
}
BENCHMARK(BM_StartFont)->Unit(benchmark::kMicrosecond);

// The sound device and the eight waves (SDL's dummy driver unless another is set).
void BM_StartSound(benchmark::State& state) {
    for (auto _ : state) {
        SdlAudioDevice device;
        GameSounds sounds(device);
        if (device.HasWaveOutput()) benchmark::DoNotOptimize(sounds.Load(GameDir() / "sounds").size());
    }
}
BENCHMARK(BM_StartSound)->Unit(benchmark::kMillisecond);

// Music found and opened (the sound font loaded) as the window does at start,
// with the music setting on (arg 1) and off (arg 0).
void BM_StartMusic(benchmark::State& state) {
    SdlAudioDevice device;
    for (auto _ : state) {
        BackgroundMusic music(device);
        music.Start(GameDir(), state.range(0) != 0);
        benchmark::DoNotOptimize(music.Available());
        device.CloseMusic();
    }
}
BENCHMARK(BM_StartMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The main window made, shown and painted for the first time (offscreen, no
// sound device), with the pictures and the level file already read.
void BM_StartWindowToFirstPaint(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("quendle.ini");
    {
        QSettings store(ini, QSettings::IniFormat);
        store.setValue("V2/common/tongue", 0);
        store.setValue("V2/common/music", false);
    }
    const int levelCount = CheckLevelFile(GameDir()).levelCount;
    (void)CheckPiecePictures(GameDir());
    DialogPictures pictures;
    pictures.LoadFrom(GameFolder() + "/pictures");
    for (auto _ : state) {
        QSettings store(ini, QSettings::IniFormat);
        TMainForm window(GameFolder(), store, levelCount, pictures);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartWindowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendle::bench
