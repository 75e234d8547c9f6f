#pragma once
// A position as a short byte string: boxes (sorted, boxes are alike), blocks
// (cell, or sunk), turnstile orientations, figure cells and the current figure.
// Everything else of the board follows from the level itself.

#include <cstdint>
#include <string>
#include <vector>

#include "level/board.h"
#include "solver/solver_level.h"

namespace quendle {

using PositionKey = std::vector<std::uint8_t>;

class PositionCodec {
public:
    explicit PositionCodec(const SolverLevel& level);

    std::size_t KeyBytes() const { return keyBytes_; }

    void Encode(const Board& board, std::uint8_t* key) const;
    // Rebuilds the playing pieces and terrain of `board` from a key; the
    // texts and saved grids are left alone.
    void Decode(const std::uint8_t* key, Board& board) const;

    // The cell of figure n (1-based) stored in a key, and changing it.
    int FigureCell(const std::uint8_t* key, int figure) const;
    void SetFigureCell(std::uint8_t* key, int figure, int cell) const;
    int BoxCell(const std::uint8_t* key, int box) const;  // box 0-based in key order
    // The part of a key that holds the blocks and turnstiles.
    std::string TerrainPart(const std::uint8_t* key) const { return {key + blocksAt_, key + cursorsAt_}; }

private:
    const SolverLevel& level_;
    std::size_t boxesAt_ = 0, blocksAt_ = 0, turnstilesAt_ = 0, cursorsAt_ = 0, currentAt_ = 0, keyBytes_ = 0;
};

// Copies what a move reads and writes, nothing else (no texts, no saved grids).
void CopyPlayState(const Board& from, Board& to);

}  // namespace quendle
