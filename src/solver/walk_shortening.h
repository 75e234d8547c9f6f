#pragma once
// Shorter letters for the same play: every run of plain steps by one figure
// (no push, no figure change in between) becomes a shortest walk between
// the run's ends. Pushes, turns and figure changes stay as they are, so the
// letters reach every position after a push exactly as before.

#include <string>
#include <string_view>

#include "level/board.h"

namespace quendle {

std::string ShortenWalks(const Board& start, std::string_view letters);

}  // namespace quendle
