#pragma once

namespace quendle {

// Below this cell size the crate's bars, the figure's shading and the hub's
// rings have no room and their construction would divide by zero: the piece
// sprites then stay empty and draw nothing. Terrain tiles work at any size.
inline constexpr int kMinPieceCellSize = 9;

}  // namespace quendle
