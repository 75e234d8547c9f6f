/*
 * Builds the play field in two layers. SetUpBoard fits the board to the field, rebuilds sprites
 * whose cell size no longer fits, and draws background tiles, frame rings, shadow and terrain into
 * boardBitmap_. FormPaint copies that picture to canvas_ on each paint and lays the pieces over
 * it. Sprites sit in per-kind tables of owned pointers read through Slot, so an empty or
 * out-of-range entry draws nothing.
 */
#include "pieces/play_field.h"

#include <algorithm>

#include "pieces/background_sheet.h"
#include "pieces/board_layout.h"
#include "pieces/raster.h"

namespace quendle {

namespace {

constexpr int kBoxStyle = 0;
constexpr int kBlockStyle = 1;

template <typename Table>
auto* Slot(const Table& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index].get() : nullptr;
}

// Each level's pyramids take one of the stone textures by its number.
int PyramidSelector(int levelNumber) {
    // Level 3 gives 49; the same value goes to the decode ahead and to every pyramid sprite.
    return levelNumber * 16 + 1;
}

QPoint Origin(const Board& board, int row, int col) {
    // Board origin plus col * CellSize across and row * CellSize down.
    return {board.BoardLeft + col * board.CellSize, board.BoardTop + row * board.CellSize};
}

}  // namespace

PlayField::PlayField(SpriteRandom& random) : random_(random), sheet_(MakePlainBackgroundSheet()) {}

void PlayField::SetBackgroundSheet(const QImage& sheet) {
    // Held as 32-bit RGB; a sheet that fails the check falls back to the plain one.
    sheet_ = IsBackgroundSheet(sheet) ? sheet.convertToFormat(QImage::Format_RGB32)
                                      : MakePlainBackgroundSheet();
}

void PlayField::SetBackgroundIndex(int index) {
    // An index out of range goes to the nearest valid one: -1 becomes 0.
    backgroundIndex_ = std::clamp(index, 0, kBackgroundCount - 1);
}

void PlayField::ReleasePieceSprites() {
    // Crates get new random crops with every level. Figures and turnstiles are
    // pure geometry, the same for every level of one cell size: they stay.
    for (auto& sprite : boxSprites_) sprite.reset();
    for (auto& sprite : blockSprites_) sprite.reset();
}

void PlayField::DecodeTexturesAhead(int levelNumber) {
    // In the order SetUpBoard needs them: terrain, then the boxes.
    TDestination::DecodeTexturesAhead();
    TPyramid::DecodeTextureAhead(PyramidSelector(levelNumber));
    TChest::DecodeTexturesAhead(kBoxStyle);
}

void PlayField::SetUpBoard(Board& board, QSize fieldSize) {
    fieldSize_ = QSize(std::max(0, fieldSize.width()), std::max(0, fieldSize.height()));
    // The whole picture is drawn anew; one of the same size is reused rather
    // than held twice for a moment.
    if (boardBitmap_.size() != fieldSize_ || boardBitmap_.isNull())
        boardBitmap_ = MakeBitmap(fieldSize_.width(), fieldSize_.height());
    // Source composition in DrawBackground replaces every pixel, so a reused picture needs no
    // clearing.
    DrawBackground(boardBitmap_, BackgroundTile(backgroundIndex_));
    DrawFrame();

    const BoardLayout layout = ComputeBoardLayout(fieldSize_.width(), fieldSize_.height(),
                                                  board.BoardWidth, board.BoardHeight);
    board.CellSize = layout.CellSize;
    board.BoardLeft = layout.BoardLeft;
    board.BoardTop = layout.BoardTop;
    // Terrain sprites are rebuilt only when the layout's cell size differs from the last one.
    const bool cellSizeChanged = layout.CellSize != cellSize_;
    cellSize_ = layout.CellSize;
    if (cellSizeChanged) BuildTerrainSprites(board.LevelNumber);

    // The shadow comes before the terrain: the tiles then cover their own cells, and the shadow
    // shows only where it is offset past them.
    DrawShadow(board);
    if (!boardBitmap_.isNull()) {
        QPainter painter(&boardBitmap_);
        for (int k = 0; k < board.BoardWidth; ++k)
            for (int r = 0; r < board.BoardHeight; ++r) DrawTerrain(painter, board, r, k);
    }
    BuildPieceSprites(board, cellSizeChanged);
}

void PlayField::DrawBackground(QImage& target, const QRect& tile) const {
    if (target.isNull()) return;
    QPainter painter(&target);
    // Source copies the tile's pixels as they are, with no blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The loops run to width / kBackgroundTile inclusive, so the last tiles cover the part past
    // the last whole tile; what falls outside is clipped.
    for (int i = 0; i <= target.width() / kBackgroundTile; ++i)
        for (int j = 0; j <= target.height() / kBackgroundTile; ++j)
            painter.drawImage(QPoint(kBackgroundTile * i, kBackgroundTile * j), sheet_, tile);
}

void PlayField::DrawFrame() {
    for (const FrameRing& ring : FrameRings(boardBitmap_.width(), boardBitmap_.height())) {
        const QRect& r = ring.outer;
        const int t = ring.thickness;
        const QRgb black = qRgb(0, 0, 0);
        // QRect's right() and bottom() are the last pixels inside, hence the + 1 for end
        // coordinates. The four strips are the ring's top, bottom, left and right, each t thick.
        FillRect(boardBitmap_, r.left(), r.top(), r.right() + 1, r.top() + t, black);
        FillRect(boardBitmap_, r.left(), r.bottom() + 1 - t, r.right() + 1, r.bottom() + 1, black);
        FillRect(boardBitmap_, r.left(), r.top(), r.left() + t, r.bottom() + 1, black);
        FillRect(boardBitmap_, r.right() + 1 - t, r.top(), r.right() + 1, r.bottom() + 1, black);
    }
}

void PlayField::DrawShadow(const Board& board) {
    if (boardBitmap_.isNull() || board.CellSize <= 0) return;
    // The shadow shows the dark tiles as if they covered the whole field. A
    // brush of the one tile, laid from the field's corner, gives the same
    // pixels without a field-sized picture.
    const QBrush dark(sheet_.copy(ShadowTile(backgroundIndex_)));
    const int cs = board.CellSize;
    const int s = ShadowOffset(cs);
    QPainter painter(&boardBitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The brush origin is at the field's corner, so the pattern lines up as if it covered the
    // whole field.
    painter.setBrushOrigin(0, 0);
    for (int k = 0; k < board.BoardWidth; ++k) {
        for (int r = 0; r < board.BoardHeight; ++r) {
            // A cell with a negative terrain code casts no shadow.
            if (board.TerrainAt(r, k) < 0) continue;
            painter.fillRect(QRect(Origin(board, r, k) + QPoint(s, s), QSize(cs, cs)), dark);
        }
    }
}

void PlayField::DrawTerrain(QPainter& painter, const Board& board, int row, int col) const {
    const int code = board.TerrainAt(row, col);
    const QPoint at = Origin(board, row, col);
    // Codes kDestination .. kFloorLast index the terrain table directly, and kPyramidFirst ..
    // kPyramidFirst + 10 map to pyramid slots 0 .. 10, with null past the table's end. Other codes
    // draw nothing, leaving background and shadow.
    if (code >= kDestination && code <= kFloorLast) {
        if (const TDestination* tile = Slot(terrainSprites_, code)) tile->Draw(painter, at.x(), at.y());
    } else if (code == kWater) {
        if (waterSprite_) waterSprite_->Draw(painter, at.x(), at.y());
    } else if (code >= kPyramidFirst && code <= kPyramidFirst + 10) {
        if (const TPyramid* pyramid = Slot(pyramidSprites_, code - kPyramidFirst))
            pyramid->Draw(painter, at.x(), at.y());
    }
}

// Draws one cell's terrain over the stored picture; the background and shadow beneath it are not
// redrawn.
void PlayField::PaintTerrainCell(const Board& board, int row, int col) {
    if (boardBitmap_.isNull()) return;
    QPainter painter(&boardBitmap_);
    DrawTerrain(painter, board, row, col);
}

void PlayField::BuildTerrainSprites(int levelNumber) {
    const int cs = cellSize_;
    // Each reset before make_unique frees the old sprite before the new one is built, so the two
    // are never held at once.
    terrainSprites_[0].reset();
    terrainSprites_[0] = std::make_unique<TDestination>(cs, TDestination::kDestinationTile, random_);
    // Every floor code gets its own sprite with its own crop; the construction order fixes what
    // random_ gives each.
    for (int code = kFloorFirst; code <= kFloorLast; ++code) {
        terrainSprites_[code].reset();
        terrainSprites_[code] = std::make_unique<TDestination>(cs, TDestination::kFloor, random_);
    }
    waterSprite_.reset();
    waterSprite_ = std::make_unique<TDestination>(cs, TDestination::kWater, random_);
    for (auto& pyramid : pyramidSprites_) {
        pyramid.reset();
        pyramid = std::make_unique<TPyramid>(cs, PyramidSelector(levelNumber), random_);
    }
}

void PlayField::BuildPieceSprites(const Board& board, bool cellSizeChanged) {
    const int cs = cellSize_;
    const int boxes = std::clamp(board.BoxCount, 0, kMaxBoxes);
    // Slot 0 is never filled, since pieces count from 1. A box sprite is kept unless
    // ReleasePieceSprites cleared it or the cell size changed.
    for (int n = 1; n <= boxes; ++n) {
        if (boxSprites_[n] && !cellSizeChanged) continue;
        boxSprites_[n].reset();
        boxSprites_[n] = std::make_unique<TChest>(cs, 1, 1, kBoxStyle, random_);
    }
    const int blocks = std::clamp(board.BlockCount, 0, kMaxBlocks);
    for (int n = 1; n <= blocks; ++n) {
        // EnsureBlockSprite also rebuilds a block whose width or height no longer match its
        // sprite.
        if (cellSizeChanged) blockSprites_[n].reset();
        EnsureBlockSprite(board, n);
    }
    // Figures and turnstiles outlive levels: those the new level does not use
    // must not keep an old cell size for a later one.
    if (cellSizeChanged) {
        for (auto& sprite : turnstileSprites_) sprite.reset();
        for (auto& sprite : cursorSprites_) sprite.reset();
    }
    const int turnstiles = std::clamp(board.TurnstileCount, 0, kMaxTurnstiles);
    for (int n = 1; n <= turnstiles; ++n) {
        const int type = board.Turnstiles[n].Type;
        if (type < 0 || type >= static_cast<int>(turnstileSprites_.size())) continue;
        // Turnstiles share one sprite per type; a type outside the table gets none.
        if (!turnstileSprites_[type]) turnstileSprites_[type] = std::make_unique<TCross>(cs, type);
    }
    const int cursors = std::clamp(board.CursorCount, 0, kMaxCursors);
    for (int n = 1; n <= cursors; ++n) {
        if (cursorSprites_[n] && !cellSizeChanged) continue;
        cursorSprites_[n].reset();
        cursorSprites_[n] = std::make_unique<TCursor>(cs);
    }
}

void PlayField::EnsureBlockSprite(const Board& board, int n) {
    // A sunk block (Width 0) needs no picture. One that a resize found sunk and
    // an undo brought back gets its picture here, at its own size.
    const BlockRecord& block = board.Blocks[n];
    // Returning here keeps any old sprite until the block has a size again.
    if (block.Width <= 0 || block.Height <= 0) return;
    const TChest* sprite = blockSprites_[n].get();
    if (sprite && sprite->CellSize() == cellSize_ && sprite->Width() == block.Width &&
        sprite->Height() == block.Height)
        return;
    blockSprites_[n].reset();
    blockSprites_[n] =
        std::make_unique<TChest>(cellSize_, block.Width, block.Height, kBlockStyle, random_);
}

void PlayField::FormPaint(const Board& board) {
    // The canvas is reused while the stored picture keeps its size.
    if (canvas_.size() != boardBitmap_.size() || canvas_.isNull())
        canvas_ = MakeBitmap(boardBitmap_.width(), boardBitmap_.height());
    if (canvas_.isNull()) return;
    QPainter painter(&canvas_);
    // The Source copy replaces the whole canvas; SourceOver after it lets the field show through
    // the pieces' transparent parts.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), boardBitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Later kinds are laid over earlier ones: boxes, blocks, turnstiles, then figures.
    for (int n = 1; n <= std::clamp(board.BoxCount, 0, kMaxBoxes); ++n) {
        const BoxRecord& box = board.Boxes[n];
        const QPoint at = Origin(board, box.Row, box.Col);
        // A box standing on a destination cell is drawn marked.
        DrawBox(painter, n, at.x(), at.y(), board.TerrainAt(box.Row, box.Col) == kDestination);
    }
    for (int n = 1; n <= std::clamp(board.BlockCount, 0, kMaxBlocks); ++n) {
        const BlockRecord& block = board.Blocks[n];
        if (block.Width <= 0) continue;
        // Checked again at paint time, since a block's size may no longer match its sprite after
        // SetUpBoard.
        EnsureBlockSprite(board, n);
        const QPoint at = Origin(board, block.Row, block.Col);
        DrawBlock(painter, n, at.x(), at.y());
    }
    for (int n = 1; n <= std::clamp(board.TurnstileCount, 0, kMaxTurnstiles); ++n) {
        const TurnstileRecord& turnstile = board.Turnstiles[n];
        const QPoint at = Origin(board, turnstile.Row, turnstile.Col);
        // Eight frames make a quarter turn, so orientation 3 asks for frame 24. TCross takes it
        // modulo its frame count, which gives 8 for a 16-frame type and 0 for an 8-frame one.
        DrawTurnstile(painter, board, n, at.x(), at.y(), 8 * turnstile.Orientation);
    }
    for (int n = 1; n <= std::clamp(board.CursorCount, 0, kMaxCursors); ++n) {
        const CursorRecord& cursor = board.Cursors[n];
        const QPoint at = Origin(board, cursor.Row, cursor.Col);
        // Only the current figure shows the resting picture; every other figure is dimmed.
        DrawCursor(painter, n, at.x(), at.y(),
                   n == board.CurrentCursor ? kCursorPictureCurrent : kCursorPictureDimmed);
    }
}

void PlayField::DrawBox(QPainter& painter, int n, int x, int y, bool marked) const {
    if (const TChest* sprite = BoxSprite(n)) sprite->Draw(painter, x, y, marked);
}

void PlayField::DrawBlock(QPainter& painter, int n, int x, int y) const {
    if (const TChest* sprite = BlockSprite(n)) sprite->Draw(painter, x, y, false);
}

void PlayField::DrawTurnstile(QPainter& painter, const Board& board, int n, int x, int y,
                              int frame) const {
    // n is checked before it indexes board.Turnstiles; the sprite is found by the turnstile's
    // type, not by n.
    if (n < 1 || n > kMaxTurnstiles) return;
    if (const TCross* sprite = TurnstileSprite(board.Turnstiles[n].Type))
        sprite->Draw(painter, x, y, frame);
}

void PlayField::DrawCursor(QPainter& painter, int n, int x, int y, int picture) const {
    if (const TCursor* sprite = CursorSprite(n)) sprite->Draw(painter, x, y, picture);
}

int PlayField::TurnstileFrameCount(const Board& board, int n) const {
    if (n < 1 || n > kMaxTurnstiles) return 0;
    const TCross* sprite = TurnstileSprite(board.Turnstiles[n].Type);
    return sprite ? sprite->FrameCount() : 0;
}

// Boxes, blocks and figures count from 1, so 0 yields null; terrain codes, pyramid slots and
// turnstile types start at 0.
const TDestination* PlayField::TerrainSprite(int code) const { return Slot(terrainSprites_, code); }
const TPyramid* PlayField::PyramidSprite(int index) const { return Slot(pyramidSprites_, index); }
const TChest* PlayField::BoxSprite(int n) const { return n >= 1 ? Slot(boxSprites_, n) : nullptr; }
const TChest* PlayField::BlockSprite(int n) const { return n >= 1 ? Slot(blockSprites_, n) : nullptr; }
const TCross* PlayField::TurnstileSprite(int type) const { return Slot(turnstileSprites_, type); }
const TCursor* PlayField::CursorSprite(int n) const { return n >= 1 ? Slot(cursorSprites_, n) : nullptr; }

}  // namespace quendle
