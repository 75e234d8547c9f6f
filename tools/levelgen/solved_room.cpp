/*
 * Builds a random room in its solved position and writes it as level lines: a walled frame, then
 * optionally a band of water with sunk one-cell blocks, single water pools, short walls and
 * pyramids, turnstiles, a cluster of boxes each on its destination, standing blocks and figures. A
 * character grid holds the terrain while `taken` marks cells a piece occupies, and `Free` checks
 * both, so each later step avoids what earlier steps placed. Pools and wall pieces are undone when
 * Connected finds they split the open floor. When any step finds no room, MakeSolvedRoom returns
 * an empty SolvedRoom.
 */
#include "solved_room.h"

#include <algorithm>
#include <cstdio>

#include "level/board.h"
#include "level/turnstile_arms.h"

namespace quendle::levelgen {
namespace {

// Both ends are included: Uniform(random, 0, 3) gives 0, 1, 2 or 3.
int Uniform(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Zero-padded to two digits for the column and row fields of piece lines: 7 gives "07", 12 gives
// "12".
std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Terrain lives in `cells`, pieces only in `taken` and the line lists, so a box's cell still reads
// 'D' and a turnstile's cells still read ' '.
struct Room {
    std::vector<std::string> cells;  // '#' wall, 'P' pyramid, ' ' floor, 'D' destination, 'W' water
    std::vector<std::vector<bool>> taken;
    std::vector<std::string> boxes, blocks, turnstiles, figures;

    int Height() const { return static_cast<int>(cells.size()); }
    int Width() const { return static_cast<int>(cells[0].size()); }
    // A cell strictly inside the frame, plain floor or destination, with no piece on it; water,
    // sunk-block, wall and pyramid cells are never free.
    bool Free(int r, int c) const {
        return r > 0 && c > 0 && r < Height() - 1 && c < Width() - 1 && (cells[r][c] == ' ' || cells[r][c] == 'D') &&
               !taken[r][c];
    }
};

// Whether all floor is one walkable area (water splits it; a sunk block's
// cell counts as floor, since it is floor in the solved position).
bool Connected(const Room& room) {
    // Counts the open cells, floods from the last one counted, and compares the two counts.
    const int h = room.Height(), w = room.Width();
    std::vector<std::vector<bool>> seen(h, std::vector<bool>(w));
    auto open = [&](int r, int c) {
        return room.cells[r][c] == ' ' || room.cells[r][c] == 'D' || room.cells[r][c] == 'S';
    };
    int total = 0, sr = -1, sc = -1;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (open(r, c)) ++total, sr = r, sc = c;
    // A room with no open cell counts as not connected.
    if (sr < 0) return false;
    std::vector<std::pair<int, int>> stack{{sr, sc}};
    seen[sr][sc] = true;
    int reached = 0;
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        ++reached;
        for (int d = 0; d < 4; ++d) {
            const int nr = r + kDirRow[d], nc = c + kDirCol[d];
            if (nr < 0 || nc < 0 || nr >= h || nc >= w || seen[nr][nc] || !open(nr, nc)) continue;
            seen[nr][nc] = true;
            stack.emplace_back(nr, nc);
        }
    }
    return reached == total;
}

// Up to 400 random draws inside the frame; on false, r and c hold the last draw, not a free cell.
bool RandomFree(const Room& room, std::mt19937& random, int& r, int& c) {
    for (int tries = 0; tries < 400; ++tries) {
        r = Uniform(random, 1, room.Height() - 2);
        c = Uniform(random, 1, room.Width() - 2);
        if (room.Free(r, c)) return true;
    }
    return false;
}

// Short wall pieces and pyramids that never cut the floor in two.
void AddWalls(Room& room, std::mt19937& random, int percent) {
    const int inside = (room.Width() - 2) * (room.Height() - 2);
    int placed = 0;
    // Stops after four tries per inside cell or once the placed cells reach `percent` of them: for
    // 12 by 9 inside, 108 cells at 14 percent, it stops at 16 placed cells (1600 is not below
    // 1512) or after 432 tries.
    for (int tries = 0; tries < inside * 4 && placed * 100 < inside * percent; ++tries) {
        const int length = Uniform(random, 1, 3);
        const bool across = Uniform(random, 0, 1) == 0;
        // One piece in four is a pyramid.
        const char kind = Uniform(random, 0, 3) == 0 ? 'P' : '#';
        const int r = Uniform(random, 1, room.Height() - 2), c = Uniform(random, 1, room.Width() - 2);
        std::vector<std::pair<int, int>> cells;
        // The piece runs rightwards from (r, c) when across, downwards otherwise.
        for (int i = 0; i < length; ++i) cells.emplace_back(across ? r : r + i, across ? c + i : c);
        bool ok = true;
        for (const auto& [cr, cc] : cells)
            ok = ok && cr < room.Height() - 1 && cc < room.Width() - 1 && room.Free(cr, cc);
        if (!ok) continue;
        for (const auto& [cr, cc] : cells) room.cells[cr][cc] = kind;
        // A piece that splits the floor is turned back into floor and does not count towards the
        // percentage.
        if (!Connected(room)) {
            for (const auto& [cr, cc] : cells) room.cells[cr][cc] = ' ';
            continue;
        }
        placed += length;
    }
}

// A band of water across the room, `sunk` blocks of one cell lying sunk in
// it; its column.
int AddWaterBand(Room& room, std::mt19937& random, int sunk) {
    // The column lies in the middle third: for a frame 14 wide, columns 4 to 9.
    const int c = Uniform(random, room.Width() / 3, room.Width() - 1 - room.Width() / 3);
    std::vector<int> rows;
    for (int r = 1; r < room.Height() - 1; ++r)
        if (room.cells[r][c] != '#') {
            room.cells[r][c] = 'W';
            rows.push_back(r);
        }
    // Shuffled so the sunk blocks fall on random rows of the band.
    std::shuffle(rows.begin(), rows.end(), random);
    for (int i = 0; i < sunk && i < static_cast<int>(rows.size()); ++i) {
        // 'S' keeps the cell open for Connected, so the band does not count as splitting the
        // floor.
        room.cells[rows[static_cast<std::size_t>(i)]][c] = 'S';
        room.blocks.push_back("K0101" + Two(c) + Two(rows[static_cast<std::size_t>(i)]));
    }
    return c;
}

// Destinations in a loose cluster, each with its box.
bool AddBoxes(Room& room, std::mt19937& random, int count) {
    // Spreads breadth first from a random free cell; each free cell reached becomes a destination
    // with its box two times in three, so the boxes cluster near the start.
    int r = 0, c = 0;
    if (!RandomFree(room, random, r, c)) return false;
    std::vector<std::pair<int, int>> queue{{r, c}};
    std::vector<std::vector<bool>> seen(room.Height(), std::vector<bool>(room.Width()));
    seen[r][c] = true;
    int placed = 0;
    for (std::size_t i = 0; i < queue.size() && placed < count; ++i) {
        const auto [qr, qc] = queue[i];
        if (room.Free(qr, qc) && Uniform(random, 0, 2) != 0) {
            room.cells[qr][qc] = 'D';
            room.taken[qr][qc] = true;
            room.boxes.push_back("B" + Two(qc) + Two(qr));
            ++placed;
        }
        for (int d = 0; d < 4; ++d) {
            const int nr = qr + kDirRow[d], nc = qc + kDirCol[d];
            if (nr <= 0 || nc <= 0 || nr >= room.Height() - 1 || nc >= room.Width() - 1 || seen[nr][nc]) continue;
            // The spread runs through plain floor only, so water, walls and pyramids bound the
            // cluster.
            if (room.cells[nr][nc] != ' ') continue;
            seen[nr][nc] = true;
            queue.emplace_back(nr, nc);
        }
    }
    // False when the reachable floor ran out before `count` boxes were placed.
    return placed == count;
}

bool AddTurnstile(Room& room, std::mt19937& random, int onlyType) {
    for (int tries = 0; tries < 200; ++tries) {
        const int type = onlyType >= 0 ? onlyType : Uniform(random, 0, 4), orientation = Uniform(random, 0, 3);
        // The centre stays at least two cells from the frame, so its 3 by 3 square lies inside it.
        const int r = Uniform(random, 2, room.Height() - 3), c = Uniform(random, 2, room.Width() - 3);
        // The centre and its four neighbours and corners are free, so it can turn.
        bool fits = true;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                fits = fits && room.Free(r + dr, c + dc) && room.cells[r + dr][c + dc] == ' ';
        if (!fits) continue;
        const TurnstileArms arms = ArmsOf(type, orientation);
        // Only the centre and the arm cells are marked taken; the other cells of the square stay
        // free for later pieces.
        room.taken[r][c] = true;
        for (int a = 0; a < arms.count; ++a)
            room.taken[r + kDirRow[arms.directions[a]]][c + kDirCol[arms.directions[a]]] = true;
        // The written orientation is reduced by type: type 2 keeps it modulo 2 (3 gives "01"),
        // type 4 always writes "00", others keep it as drawn.
        room.turnstiles.push_back("D" + Two(type) +
                                  Two(type == 2   ? orientation % 2
                                      : type == 4 ? 0
                                                  : orientation) +
                                  Two(c) + Two(r));
        return true;
    }
    return false;
}

}  // namespace

SolvedRoom MakeSolvedRoom(const RoomShape& shape, std::mt19937& random) {
    Room room;
    // Two more than the shape in each direction, for the wall frame.
    const int w = shape.width + 2, h = shape.height + 2;
    room.cells.assign(h, std::string(w, ' '));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (r == 0 || c == 0 || r == h - 1 || c == w - 1) room.cells[r][c] = '#';
    room.taken.assign(h, std::vector<bool>(w));
    // The band comes first, so its blocks head `room.blocks` and are numbered before any standing
    // block.
    if (shape.sunkBlocks > 0) AddWaterBand(room, random, shape.sunkBlocks);
    for (int i = 0; i < shape.pools; ++i) {
        int r = 0, c = 0;
        if (!RandomFree(room, random, r, c)) return {};
        room.cells[r][c] = 'W';
        // A pool that splits the floor is turned back into floor; the loop still counts it.
        if (!Connected(room)) room.cells[r][c] = ' ';
    }
    AddWalls(room, random, shape.wallPercent);
    for (int i = 0; i < shape.turnstiles; ++i)
        if (!AddTurnstile(room, random, shape.turnstileType)) return {};
    if (!AddBoxes(room, random, shape.boxes)) return {};
    for (int i = 0; i < shape.looseBlocks; ++i) {
        int r = 0, c = 0;
        // A standing block needs plain floor, not a destination.
        if (!RandomFree(room, random, r, c) || room.cells[r][c] != ' ') return {};
        room.taken[r][c] = true;
        room.blocks.push_back("K0101" + Two(c) + Two(r));
    }
    for (int i = 0; i < shape.figures; ++i) {
        int r = 0, c = 0;
        if (!RandomFree(room, random, r, c)) return {};
        room.taken[r][c] = true;
        room.figures.push_back("C" + Two(c) + Two(r));
    }
    SolvedRoom solved;
    for (std::string row : room.cells) {
        // The sunk blocks' cells become water in the written terrain, as the board must show them
        // for a block taken as sunk.
        std::replace(row.begin(), row.end(), 'S', 'W');
        solved.lines.push_back("F" + row);
    }
    // Piece lines follow the terrain rows, grouped as boxes, blocks, turnstiles, figures.
    for (const auto* list : {&room.boxes, &room.blocks, &room.turnstiles, &room.figures})
        solved.lines.insert(solved.lines.end(), list->begin(), list->end());
    // Numbers 1 to sunkBlocks name the band's blocks, since they were listed first.
    for (int n = 1; n <= shape.sunkBlocks; ++n) solved.sunk.push_back(n);
    return solved;
}

}  // namespace quendle::levelgen
