#pragma once
// Tunnels: a box in a corridor one cell wide, with the figure behind it in the
// corridor too, can only go on or back, and while it stands there nothing
// passes the corridor. Leaving it half-way helps nothing a push further does
// not, so a quick search pushes it on through the corridor as one move.

#include "solver/box_level.h"

namespace quendle {

// After a push of a box onto `to` in direction d: the cell the box ends on
// when pushed on through the tunnel it entered (`to` itself when it entered
// none). The box stops on a destination, where the tunnel ends, before
// another box and before a dead square.
int TunnelEnd(const BoxLevel& level, const BoxGrid& boxes, int to, int d);

}  // namespace quendle
