#pragma once
// The game's background tunes.

#include <vector>

#include "composer.h"

namespace quendle::music {

const std::vector<TuneSpec>& Tunes();

}  // namespace quendle::music
