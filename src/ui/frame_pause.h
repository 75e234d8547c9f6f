#pragma once
// The pause between animation frames. It handles no window messages: input
// and repaints that arrive during a move wait until the move is over.

namespace quendle {

// Returns once more than `ms` milliseconds have passed; nothing for ms <= 0.
void Pause(int ms);

}  // namespace quendle
