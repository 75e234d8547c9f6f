#pragma once
// What the benchmarks work on: the game's own files from the build's game
// folder, and the window sizes the goals are stated for.

#include <QImage>
#include <QSize>
#include <filesystem>
#include <vector>

#include "level/board.h"

namespace quendle::bench {

std::filesystem::path GameDir();

// Every level of the game's level file, loaded (with fixed random choices).
const std::vector<Board>& AllLevels();

// The level with the most cells, given one turnstile of every type: the
// dearest board to set up and paint.
const Board& EveryTurnstileKindBoard();

// The background sheet of the main window.
const QImage& BackgroundSheet();

// Play-field sizes: 0 the default window (751 x 600), 1 a 1920 x 1080 screen.
QSize FieldSize(int index);

// VmHWM (peak) and VmRSS of this process, in kB.
long PeakResidentKb();
long ResidentKb();

}  // namespace quendle::bench
