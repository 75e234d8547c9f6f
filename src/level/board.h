#pragma once
// The play state of the current level: both grids, the piece records and the
// state of the current attempt. Fixed-size storage throughout, so loading a
// level allocates nothing for the board itself.
//
// Piece records are numbered from 1 as the level file numbers them; slot 0 of
// every record array is unused. The pictures of the pieces belong to the
// drawing layer, which keeps them in tables indexed the same way.

#include <array>
#include <cstdint>
#include <string>

namespace quendle {

inline constexpr int kRows = 21;
inline constexpr int kCols = 26;
inline constexpr int kMaxBoxes = 50;
inline constexpr int kMaxBlocks = 40;
inline constexpr int kMaxTurnstiles = 40;
inline constexpr int kMaxCursors = 10;

// Terrain codes.
inline constexpr int kNoCell = -1;
inline constexpr int kDestination = 0;
inline constexpr int kFloorFirst = 1;
inline constexpr int kFloorLast = 5;
inline constexpr int kWater = 99;
inline constexpr int kPyramidFirst = 100;
inline constexpr int kPyramidLast = 109;

// Object code ranges: code - base is the piece number.
inline constexpr int kEmpty = 0;
inline constexpr int kBoxBase = 0;         // 1 .. 50
inline constexpr int kBlockBase = 100;     // 101 .. 140
inline constexpr int kTurnstileBase = 200; // 201 .. 240
inline constexpr int kCursorBase = 300;    // 301 .. 310

inline bool IsBoxCode(int code) { return code >= 1 && code <= kBoxBase + kMaxBoxes; }
inline bool IsBlockCode(int code) { return code > kBlockBase && code <= kBlockBase + kMaxBlocks; }
inline bool IsTurnstileCode(int code) { return code > kTurnstileBase && code <= kTurnstileBase + kMaxTurnstiles; }
inline bool IsCursorCode(int code) { return code > kCursorBase && code <= kCursorBase + kMaxCursors; }

// Directions: 0 east, 1 north, 2 west, 3 south (counter-clockwise). They also
// number turnstile orientations and the facing pictures of a figure.
enum Direction : int { kEast = 0, kNorth = 1, kWest = 2, kSouth = 3 };
inline constexpr std::array<int, 4> kDirCol = {1, 0, -1, 0};
inline constexpr std::array<int, 4> kDirRow = {0, -1, 0, 1};

// PlayState values.
enum PlayStates : std::uint8_t {
    kLevelStarted = 0,
    kMovesMade = 1,
    kFinished = 2,
    kReplayRunning = 3,
};

struct BoxRecord {
    std::int32_t Col = 0, Row = 0, SavedCol = 0, SavedRow = 0;
};

struct BlockRecord {
    // Width 0 marks a block that has sunk into water.
    std::int32_t Width = 0, Height = 0, Col = 0, Row = 0;
    std::int32_t SavedWidth = 0, SavedHeight = 0, SavedCol = 0, SavedRow = 0;
};

struct TurnstileRecord {
    std::int32_t Type = 0, Orientation = 0, Col = 0, Row = 0;
    std::int32_t SavedType = 0, SavedOrientation = 0, SavedCol = 0, SavedRow = 0;
};

struct CursorRecord {
    std::int32_t Col = 0, Row = 0, SavedCol = 0, SavedRow = 0;
};

using Grid = std::array<std::array<std::int32_t, kCols>, kRows>;

struct Board {
    std::uint8_t PlayState = kLevelStarted;
    std::int32_t LevelNumber = 1;
    std::int32_t LevelCount = 0;
    std::int32_t CellSize = 0;
    std::int32_t BoardLeft = 0;
    std::int32_t BoardTop = 0;
    std::int32_t BoardWidth = 0;
    std::int32_t BoardHeight = 0;

    Grid TerrainGrid{};
    Grid ObjectGrid{};
    Grid SavedTerrainGrid{};
    Grid SavedObjectGrid{};

    std::int32_t BoxCount = 0;
    std::int32_t BlockCount = 0;
    std::int32_t TurnstileCount = 0;
    std::int32_t CursorCount = 0;
    std::array<BoxRecord, kMaxBoxes + 1> Boxes{};
    std::array<BlockRecord, kMaxBlocks + 1> Blocks{};
    std::array<TurnstileRecord, kMaxTurnstiles + 1> Turnstiles{};
    std::array<CursorRecord, kMaxCursors + 1> Cursors{};
    std::int32_t CurrentCursor = 0;

    // Texts are 8-bit Windows-1252 as they stand in the level file.
    std::string StoredSolution;
    std::string MoveRecord;
    std::string SolvedFlags;
    std::string GameName;
    std::string LevelName;

    static bool InGrid(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }

    // Terrain and object of a cell; a cell outside the grid is no cell and empty.
    int TerrainAt(int row, int col) const { return InGrid(row, col) ? TerrainGrid[row][col] : kNoCell; }
    int ObjectAt(int row, int col) const { return InGrid(row, col) ? ObjectGrid[row][col] : kEmpty; }
};

}  // namespace quendle
