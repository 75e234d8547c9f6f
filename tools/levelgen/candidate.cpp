/*
 * Random level candidates are built in stages. MakeRoom draws a walled room with randomly cut
 * corners and pyramids that never disconnect the open cells. The theme's adders then place
 * destinations, boxes, figures, turnstiles, water and blocks, and Lines writes the result. `cells`
 * holds the terrain, while `taken` marks cells already claimed by a piece or destination, so later
 * adders never overlap earlier ones. An adder returns false when it cannot find room;
 * MakeCandidate then drops the whole room and starts again with the same generator, looping until
 * one succeeds.
 */
#include "candidate.h"

#include <algorithm>
#include <cstdio>

#include "level/board.h"
#include "level/turnstile_arms.h"

namespace quendle::levelgen {
namespace {

// width and height include the one-cell frame, so every interior cell has in-range neighbours.
// `pieces` holds finished B, K, D and C lines.
struct Room {
    int width = 0, height = 0;  // with the frame
    std::vector<std::string> cells;  // '#' frame, 'P' pyramid, ' ' floor, 'D' destination, 'W' water
    std::vector<std::string> pieces;
    std::vector<std::vector<bool>> taken;

    bool Floor(int r, int c) const { return cells[r][c] == ' ' || cells[r][c] == 'D'; }
};

// Both ends are inclusive: Uniform(random, 0, 2) yields 0, 1 or 2.
int Uniform(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Water and destinations count as open here; only '#' and 'P' block the fill. The fill starts at
// the first open cell in row-major order, and the frame keeps every pushed neighbour in range. A
// room with no open cells counts as connected, since 0 equals 0.
bool Connected(const Room& room) {
    std::vector<std::vector<bool>> seen(room.height, std::vector<bool>(room.width));
    std::vector<std::pair<int, int>> stack;
    int total = 0;
    for (int r = 0; r < room.height; ++r)
        for (int c = 0; c < room.width; ++c)
            if (room.cells[r][c] != '#' && room.cells[r][c] != 'P') {
                ++total;
                if (stack.empty()) stack.emplace_back(r, c);
            }
    int reached = 0;
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        if (room.cells[r][c] == '#' || room.cells[r][c] == 'P' || seen[r][c]) continue;
        seen[r][c] = true;
        ++reached;
        stack.emplace_back(r + 1, c);
        stack.emplace_back(r - 1, c);
        stack.emplace_back(r, c + 1);
        stack.emplace_back(r, c - 1);
    }
    return reached == total;
}

Room MakeRoom(std::mt19937& random, int minW, int maxW, int minH, int maxH) {
    Room room;
    // The inner size is chosen first and the frame added, so MakeCandidate's 5..9 by 4..7 gives
    // rooms of 7..11 by 6..9 cells.
    room.width = Uniform(random, minW, maxW) + 2;
    room.height = Uniform(random, minH, maxH) + 2;
    room.cells.assign(room.height, std::string(room.width, ' '));
    for (int r = 0; r < room.height; ++r)
        for (int c = 0; c < room.width; ++c)
            if (r == 0 || c == 0 || r == room.height - 1 || c == room.width - 1) room.cells[r][c] = '#';
    // Cut corners for a less boxy outline.
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner is cut with chance 1 in 3, by a rectangle up to a third of the inner size on
        // each axis. For example, an inner width of 7 gives a cut 1 or 2 cells wide. Corners 0 and
        // 1 are at the top, and corners 0 and 2 on the left.
        if (Uniform(random, 0, 2) != 0) continue;
        const int w = Uniform(random, 1, std::max(1, (room.width - 2) / 3));
        const int h = Uniform(random, 1, std::max(1, (room.height - 2) / 3));
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c) {
                const int rr = corner < 2 ? r : room.height - 1 - r;
                const int cc = corner % 2 == 0 ? c : room.width - 1 - c;
                room.cells[rr][cc] = '#';
            }
    }
    // A few pyramids inside, never cutting the room in two.
    const int pyramids = Uniform(random, 0, (room.width - 2) * (room.height - 2) / 7);
    for (int i = 0; i < pyramids; ++i) {
        const int r = Uniform(random, 1, room.height - 2), c = Uniform(random, 1, room.width - 2);
        if (room.cells[r][c] != ' ') continue;
        room.cells[r][c] = 'P';
        // A pyramid that splits the open cells in two is taken back at once, so the room stays
        // connected after every placement.
        if (!Connected(room)) room.cells[r][c] = ' ';
    }
    room.taken.assign(room.height, std::vector<bool>(room.width));
    return room;
}

// The row is any interior row, and the column range is clipped to the interior; the defaults 0 and
// 99 mean the whole width. Only plain floor that is not taken qualifies, so destinations, water
// and pyramids are never chosen. The search gives up after 200 misses.
bool RandomFree(Room& room, std::mt19937& random, int& r, int& c, int minCol = 0, int maxCol = 99) {
    for (int tries = 0; tries < 200; ++tries) {
        r = Uniform(random, 1, room.height - 2);
        c = Uniform(random, std::max(1, minCol), std::min(room.width - 2, maxCol));
        if (room.cells[r][c] == ' ' && !room.taken[r][c]) return true;
    }
    return false;
}

// All destinations are placed before any box, and each box needs plain floor, so no box starts on
// a destination. The number of destinations always equals the number of boxes. On failure, earlier
// placements stay in the room, but MakeCandidate throws that room away.
bool AddBoxes(Room& room, std::mt19937& random, int count, int boxMin = 0, int boxMax = 99, int destMin = 0,
              int destMax = 99) {
    for (int i = 0; i < count; ++i) {
        int r = 0, c = 0;
        if (!RandomFree(room, random, r, c, destMin, destMax)) return false;
        room.cells[r][c] = 'D';
        room.taken[r][c] = true;
    }
    for (int i = 0; i < count; ++i) {
        int r = 0, c = 0;
        if (!RandomFree(room, random, r, c, boxMin, boxMax)) return false;
        room.taken[r][c] = true;
        room.pieces.push_back("B" + Two(c) + Two(r));
    }
    return true;
}

bool AddFigure(Room& room, std::mt19937& random, int minCol = 0, int maxCol = 99) {
    int r = 0, c = 0;
    if (!RandomFree(room, random, r, c, minCol, maxCol)) return false;
    room.taken[r][c] = true;
    room.pieces.push_back("C" + Two(c) + Two(r));
    return true;
}

// The centre is kept at least two cells from the edge so that one-step arms stay inside the frame.
// Every arm cell must be free plain floor. Cells under the arms are marked taken, so later pieces
// leave the sweep area clear.
bool AddTurnstile(Room& room, std::mt19937& random) {
    for (int tries = 0; tries < 100; ++tries) {
        const int type = Uniform(random, 0, 4), orientation = Uniform(random, 0, 3);
        const int r = Uniform(random, 2, room.height - 3), c = Uniform(random, 2, room.width - 3);
        if (room.cells[r][c] != ' ' || room.taken[r][c]) continue;
        const TurnstileArms arms = ArmsOf(type, orientation);
        bool fits = true;
        for (int a = 0; a < arms.count; ++a) {
            const int ar = r + kDirRow[arms.directions[a]], ac = c + kDirCol[arms.directions[a]];
            fits = fits && room.cells[ar][ac] == ' ' && !room.taken[ar][ac];
        }
        if (!fits) continue;
        room.taken[r][c] = true;
        for (int a = 0; a < arms.count; ++a)
            room.taken[r + kDirRow[arms.directions[a]]][c + kDirCol[arms.directions[a]]] = true;
        room.pieces.push_back("D" + Two(type) + Two(orientation) + Two(c) + Two(r));
        return true;
    }
    return false;
}

// A band of water from the top wall to the bottom wall; returns its column.
int AddWaterBand(Room& room, std::mt19937& random) {
    // The band column lies between 3 and width-4, leaving at least two interior columns on each
    // side. Every non-frame cell in that column becomes water, including pyramids.
    const int c = Uniform(random, 3, room.width - 4);
    for (int r = 1; r < room.height - 1; ++r)
        if (room.cells[r][c] != '#') room.cells[r][c] = 'W';
    return c;
}

// A pool that finds no free cell is simply skipped, so this never fails.
void AddPools(Room& room, std::mt19937& random, int count) {
    for (int i = 0; i < count; ++i) {
        int r = 0, c = 0;
        if (RandomFree(room, random, r, c)) room.cells[r][c] = 'W';
    }
}

// Blocks start in columns 1..maxCol. One in four becomes 2 wide or 2 high, with equal chance for
// each. It falls back to 1 by 1 when the second cell leaves the room or the column limit, or is
// not free plain floor. This fails only when no start cell can be found.
bool AddBlocks(Room& room, std::mt19937& random, int count, int maxCol) {
    for (int i = 0; i < count; ++i) {
        int r = 0, c = 0;
        if (!RandomFree(room, random, r, c, 1, maxCol)) return false;
        int w = 1, h = 1;
        if (Uniform(random, 0, 3) == 0) {
            (Uniform(random, 0, 1) == 0 ? w : h) = 2;
            if (r + h - 1 > room.height - 2 || c + w - 1 > maxCol || room.cells[r + h - 1][c + w - 1] != ' ' ||
                room.taken[r + h - 1][c + w - 1])
                w = h = 1;
        }
        for (int j = 0; j < h; ++j)
            for (int k = 0; k < w; ++k) room.taken[r + j][c + k] = true;
        room.pieces.push_back("K" + Two(w) + Two(h) + Two(c) + Two(r));
    }
    return true;
}

// Piece lines are written in the fixed kind order B, K, D, C, whatever order they were added in.
std::vector<std::string> Lines(const Room& room) {
    std::vector<std::string> lines;
    for (const std::string& row : room.cells) lines.push_back("F" + row);
    // Boxes, blocks, turnstiles, figures: the order the level file reads best in.
    for (const char kind : {'B', 'K', 'D', 'C'})
        for (const std::string& piece : room.pieces)
            if (piece[0] == kind) lines.push_back(piece);
    return lines;
}

}  // namespace

// On an unknown name, `theme` is left untouched and false is returned.
bool ParseTheme(const std::string& name, Theme& theme) {
    if (name == "boxes") theme = Theme::kBoxes;
    else if (name == "water") theme = Theme::kWater;
    else if (name == "turnstiles") theme = Theme::kTurnstiles;
    else if (name == "figures") theme = Theme::kFigures;
    else if (name == "mixed") theme = Theme::kMixed;
    else return false;
    return true;
}

// The loop has no exit other than success, so a theme whose adders always fail would never return.
std::vector<std::string> MakeCandidate(Theme theme, std::mt19937& random) {
    for (;;) {
        Room room = MakeRoom(random, 5, 9, 4, 7);
        bool ok = true;
        switch (theme) {
        case Theme::kBoxes:
            ok = AddBoxes(room, random, Uniform(random, 2, 4)) && AddFigure(room, random);
            break;
        case Theme::kWater: {
            // One room in three gets scattered pools; the rest get a band of water. With a band,
            // blocks, boxes and the figure start only left of it, while destinations lie only
            // right of it.
            if (Uniform(random, 0, 2) == 0) {
                AddPools(room, random, Uniform(random, 2, 5));
                ok = AddBlocks(room, random, Uniform(random, 1, 3), 99) && AddBoxes(room, random, Uniform(random, 1, 3)) &&
                     AddFigure(room, random);
            } else {
                const int band = AddWaterBand(room, random);
                ok = AddBlocks(room, random, Uniform(random, 1, 3), band - 1) &&
                     AddBoxes(room, random, Uniform(random, 1, 3), 1, band - 1, band + 1, 99) &&
                     AddFigure(room, random, 1, band - 1);
            }
            break;
        }
        case Theme::kTurnstiles:
            // One or two turnstiles, then boxes and a figure. The first turnstile that fails to
            // fit stops the loop.
            for (int i = Uniform(random, 1, 2); i > 0 && ok; --i) ok = AddTurnstile(room, random);
            ok = ok && AddBoxes(room, random, Uniform(random, 1, 3)) && AddFigure(room, random);
            break;
        case Theme::kFigures:
            // Half the rooms get a band with one figure on each side, while boxes and destinations
            // go anywhere. The other half get two figures anywhere, and half of those also get a
            // turnstile.
            if (Uniform(random, 0, 1) == 0) {
                const int band = AddWaterBand(room, random);
                ok = AddBlocks(room, random, Uniform(random, 0, 2), band - 1) && AddBoxes(room, random, Uniform(random, 1, 3)) &&
                     AddFigure(room, random, 1, band - 1) && AddFigure(room, random, band + 1, 99);
            } else {
                if (Uniform(random, 0, 1) == 0) ok = AddTurnstile(room, random);
                ok = ok && AddBoxes(room, random, Uniform(random, 2, 3)) && AddFigure(room, random) && AddFigure(room, random);
            }
            break;
        case Theme::kMixed:
            AddPools(room, random, Uniform(random, 1, 4));
            ok = AddBlocks(room, random, Uniform(random, 1, 2), 99) && AddTurnstile(room, random) &&
                 AddBoxes(room, random, Uniform(random, 1, 3)) && AddFigure(room, random);
            // One in four of the finished mixed rooms gets a second figure.
            if (ok && Uniform(random, 0, 3) == 0) ok = AddFigure(room, random);
            break;
        }
        if (ok) return Lines(room);
    }
}

}  // namespace quendle::levelgen
