#pragma once
// The play field's pictures: the pre-drawn board (background, frame, shadow,
// terrain), the sprites of the level's pieces, and the canvas everything
// shown on the screen is drawn into. The main window owns one PlayField,
// runs SetUpBoard after every level load and resize, and shows Canvas().
//
// The Board's piece records hold no pictures; the sprites live here in tables
// indexed by the same piece numbers (slot 0 unused).

#include <QImage>
#include <QPainter>
#include <QSize>
#include <array>
#include <memory>

#include "level/board.h"
#include "pieces/chest.h"
#include "pieces/cross.h"
#include "pieces/cursor.h"
#include "pieces/destination.h"
#include "pieces/pyramid.h"
#include "pieces/sprite_random.h"

namespace quendle {

class PlayField {
public:
    explicit PlayField(SpriteRandom& random = SharedSpriteRandom());

    // The background sheet (200 x 600, six bands); any other picture is
    // replaced by a plain sheet. Takes effect at the next SetUpBoard.
    void SetBackgroundSheet(const QImage& sheet);
    void SetBackgroundIndex(int index);  // 0 .. 5, clamped
    int BackgroundIndex() const { return backgroundIndex_; }

    // The pieces of the level were replaced (a different level was loaded):
    // the crates' sprites go, and the next SetUpBoard builds new ones. A
    // restart of the same level keeps them; figures and turnstiles, the same
    // for every level, are kept until the cell size changes.
    void ReleasePieceSprites();
    // Has the textures the first board of `levelNumber` cuts its sprites from
    // decoded on the side while the window is still being set up.
    static void DecodeTexturesAhead(int levelNumber);

    // Lays the board out in a play field of `fieldSize` pixels (sets the
    // board's CellSize, BoardLeft, BoardTop), redraws BoardBitmap and creates
    // the sprites that are missing or were built for another cell size.
    void SetUpBoard(Board& board, QSize fieldSize);
    // The same for the size of the last set-up (after a background change).
    void SetUpBoard(Board& board) { SetUpBoard(board, fieldSize_); }
    // A new size of the play field.
    void FormResize(Board& board, QSize fieldSize) { SetUpBoard(board, fieldSize); }

    // Draws BoardBitmap and then the pieces into the canvas: boxes (marked on
    // a destination), blocks that have not sunk, turnstiles at rest, figures
    // (the current one with picture 5, the others with picture 4).
    void FormPaint(const Board& board);

    // Redraws the terrain tile of one cell into BoardBitmap, e.g. the floor
    // left behind where a block sank (set the terrain code first).
    void PaintTerrainCell(const Board& board, int row, int col);

    // Pieces at any pixel position, for the move animation. (x, y) is the
    // top-left pixel of the piece's (top-left, for a turnstile centre) cell.
    // Pieces without a sprite draw nothing.
    void DrawBox(QPainter& painter, int n, int x, int y, bool marked) const;
    void DrawBlock(QPainter& painter, int n, int x, int y) const;
    void DrawTurnstile(QPainter& painter, const Board& board, int n, int x, int y, int frame) const;
    void DrawCursor(QPainter& painter, int n, int x, int y, int picture) const;
    // The frame count of turnstile n's sprite; 0 when it has none.
    int TurnstileFrameCount(const Board& board, int n) const;

    const QImage& BoardBitmap() const { return boardBitmap_; }
    QImage& BoardBitmap() { return boardBitmap_; }
    const QImage& Canvas() const { return canvas_; }
    QImage& Canvas() { return canvas_; }
    QSize FieldSize() const { return fieldSize_; }

    // The sprite tables, read-only.
    const TDestination* TerrainSprite(int code) const;  // 0 .. 5
    const TDestination* WaterSprite() const { return waterSprite_.get(); }
    const TPyramid* PyramidSprite(int index) const;     // 0 .. 10
    const TChest* BoxSprite(int n) const;
    const TChest* BlockSprite(int n) const;
    const TCross* TurnstileSprite(int type) const;      // shared per type
    const TCursor* CursorSprite(int n) const;

private:
    void DrawBackground(QImage& target, const QRect& tile) const;
    void DrawFrame();
    void DrawShadow(const Board& board);
    void DrawTerrain(QPainter& painter, const Board& board, int row, int col) const;
    void BuildTerrainSprites(int levelNumber);
    void BuildPieceSprites(const Board& board, bool cellSizeChanged);
    void EnsureBlockSprite(const Board& board, int n);

    SpriteRandom& random_;
    QImage sheet_;
    int backgroundIndex_ = 0;
    QSize fieldSize_;
    int cellSize_ = 0;  // the cell size the sprites were built for
    QImage boardBitmap_;
    QImage canvas_;

    std::array<std::unique_ptr<TDestination>, 6> terrainSprites_;
    std::unique_ptr<TDestination> waterSprite_;
    std::array<std::unique_ptr<TPyramid>, 11> pyramidSprites_;
    std::array<std::unique_ptr<TChest>, kMaxBoxes + 1> boxSprites_;
    std::array<std::unique_ptr<TChest>, kMaxBlocks + 1> blockSprites_;
    std::array<std::unique_ptr<TCross>, 5> turnstileSprites_;
    std::array<std::unique_ptr<TCursor>, kMaxCursors + 1> cursorSprites_;
};

}  // namespace quendle
