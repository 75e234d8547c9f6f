/*
 * Loads the game's own data for the benchmarks once and hands out shared read-only results: the
 * piece pictures and every level, a biggest level given one turnstile of each of five types, and
 * the background sheet, each built on first call in a function-local static. It also gives the two
 * play-field sizes and reads this process's memory from /proc.
 */
#include "bench_data.h"

#include <fstream>
#include <string>

#include "level/chiffre.h"
#include "level/level_file.h"
#include "level/level_loader.h"
#include "level/level_random.h"
#include "pieces/picture_containers.h"

namespace quendle::bench {
namespace {

// The tool bar is 58 pixels high; the play field is the rest of the window.
constexpr int kToolBarHeight = 58;

// Finds the line starting with "key:" in /proc/self/status and parses the number after it in kB;
// std::stol skips the spaces before it. Returns -1 where the key or the file is missing.
long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

}  // namespace

std::filesystem::path GameDir() {
    return QUENDLE_BENCH_GAME_DIR;
}

// Loading the piece pictures here means any caller of these levels, EveryTurnstileKindBoard
// included, has them too. The fixed seed 1 makes the random choices the same on every run.
const std::vector<Board>& AllLevels() {
    static const std::vector<Board> levels = [] {
        LoadPiecePictures(GameDir());
        TChiffre cipher;
        cipher.Init("", kLevelFileKey);
        const LevelFile file = ReadLevelFile(GameDir() / "qndl.dat", cipher);
        std::vector<Board> all;
        LevelRandom random(1);
        for (int n = 1; n <= CountLevels(file); ++n) {
            Board board;
            LoadLevel(board, file, n, random);
            all.push_back(board);
        }
        return all;
    }();
    return levels;
}

// Keeps the first level of the largest area and overwrites turnstile slots 1 to 5 with types 0 to
// 4. For width 12: Col = 1 + (3 * type) % 10 gives 1, 4, 7, 10, 3. The max(1, ...) keeps the
// modulo off zero on boards two cells wide or high.
const Board& EveryTurnstileKindBoard() {
    static const Board board = [] {
        const std::vector<Board>& all = AllLevels();
        Board biggest = all.front();
        for (const Board& b : all)
            if (b.BoardWidth * b.BoardHeight > biggest.BoardWidth * biggest.BoardHeight) biggest = b;
        biggest.TurnstileCount = 5;
        for (int type = 0; type < 5; ++type) {
            TurnstileRecord& t = biggest.Turnstiles[type + 1];
            t.Type = type;
            t.Orientation = type % 4;
            t.Col = 1 + (3 * type) % std::max(1, biggest.BoardWidth - 2);
            t.Row = 1 + type % std::max(1, biggest.BoardHeight - 2);
        }
        return biggest;
    }();
    return board;
}

const QImage& BackgroundSheet() {
    static const QImage sheet(QString::fromStdString((GameDir() / "pictures/main/background.png").string()));
    return sheet;
}

// Window size minus the 58-pixel tool bar: index 0 gives 751 x 542, any other index 1920 x 1022.
QSize FieldSize(int index) {
    return index == 0 ? QSize(751, 600 - kToolBarHeight) : QSize(1920, 1080 - kToolBarHeight);
}

long PeakResidentKb() {
    return StatusKb("VmHWM");
}
long ResidentKb() {
    return StatusKb("VmRSS");
}

}  // namespace quendle::bench
