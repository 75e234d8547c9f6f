#pragma once
// Random rooms in their solved position (boxes on destinations, blocks sunk
// where they open a way) for the reverse search to pull apart.

#include <random>
#include <string>
#include <vector>

namespace quendle::levelgen {

struct RoomShape {
    int width = 12, height = 9;  // inside the frame
    int boxes = 4;
    int figures = 1;
    int turnstiles = 0;
    int turnstileType = -1;  // 0 .. 4, or -1 for any
    int sunkBlocks = 0;      // blocks that end sunk in a band of water
    int looseBlocks = 0;     // blocks that stay standing
    int pools = 0;           // single water cells
    int wallPercent = 14;
};

struct SolvedRoom {
    std::vector<std::string> lines;  // terrain and pieces, boxes on destinations
    std::vector<int> sunk;           // numbers of the blocks that stand sunk
};

// Empty when the shape did not fit this time; call again.
SolvedRoom MakeSolvedRoom(const RoomShape& shape, std::mt19937& random);

}  // namespace quendle::levelgen
