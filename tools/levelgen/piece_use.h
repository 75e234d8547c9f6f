#pragma once
// Whether a solution puts every piece of its level to work.

#include <string>

#include "level/board.h"

namespace quendle::levelgen {

// Whether the solution pushes every block (one sinks at least), turns every
// turnstile and lets every figure push something.
bool UsesEveryPiece(const Board& level, const std::string& letters);

}  // namespace quendle::levelgen
