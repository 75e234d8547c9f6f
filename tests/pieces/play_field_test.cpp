/*
 * Tests PlayField on a 5 x 3 board in small fields. SetUpBoard lays the board out, builds the
 * board bitmap from a band of the background sheet, the frame rings, cell shadows and terrain
 * tiles, and builds the sprites the board's pieces need. FormPaint draws boxes, blocks, turnstiles
 * and figures onto the canvas over that bitmap. The tests call SetBackgroundSheet before
 * SetUpBoard and FormPaint after it, and release piece sprites before setting up a new level. They
 * also check which sprites are kept or rebuilt across resizes and levels, and that fields too
 * small for sprites still paint.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "flat_pictures.h"
#include "pieces/background_sheet.h"
#include "pieces/board_layout.h"
#include "pieces/cross.h"
#include "pieces/play_field.h"
#include "pieces/raster.h"

namespace quendle {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kYellow = qRgb(204, 204, 68);

// Ground and shade differ in every channel and per band, so a pixel tells both the band and
// whether it lies in a shadow.
QRgb Ground(int band) { return qRgb(20 + 30 * band, 200, 100); }
QRgb Shade(int band) { return qRgb(10 + 15 * band, 100, 50); }

// Six bands 100 rows tall, ground in the left 100 columns and shade in the right, where
// BackgroundTile and ShadowTile crop.
QImage Sheet() {
    QImage sheet = MakeBitmap(200, 600);
    for (int band = 0; band < 6; ++band) {
        FillRect(sheet, 0, 100 * band, 100, 100 * band + 100, Ground(band));
        FillRect(sheet, 100, 100 * band, 200, 100 * band + 100, Shade(band));
    }
    return sheet;
}

// A 5 x 3 board; in a 280 x 200 field its cells are 40 pixels, the board at (40, 40).
//   row 0: floor, none, floor, destination, water
//   row 1: floor, floor, destination, floor, pyramid
//   row 2: floor everywhere
class PlayFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallFlatPictures();
        board.BoardWidth = 5;
        board.BoardHeight = 3;
        // As the checks below show, -1 is no terrain, 0 a destination, 99 water, 100 a pyramid; 1
        // and 2 draw the metal floor tile.
        const int terrain[3][5] = {{1, -1, 2, 0, 99}, {3, 4, 0, 5, 100}, {1, 1, 1, 1, 1}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 5; ++k) board.TerrainGrid[r][k] = terrain[r][k];
        field.SetBackgroundSheet(Sheet());
    }

    // Top-left pixel of the cell at a row and column, from the layout SetUpBoard wrote into the
    // board.
    QPoint Cell(int row, int col) const {
        return {board.BoardLeft + col * board.CellSize, board.BoardTop + row * board.CellSize};
    }
    QRgb CanvasAt(QPoint p) const { return field.Canvas().pixel(p); }

    Board board;
    test::RecordingRandom random;
    PlayField field{random};
};

TEST_F(PlayFieldTest, SetUpLaysOutTheBoardInTheField) {
    // A 5 x 3 board in 280 x 200 gives 40-pixel cells at (40, 40), as in the layout test.
    field.SetUpBoard(board, QSize(280, 200));
    EXPECT_EQ(board.CellSize, 40);
    EXPECT_EQ(board.BoardLeft, 40);
    EXPECT_EQ(board.BoardTop, 40);
    EXPECT_EQ(field.BoardBitmap().size(), QSize(280, 200));
}

TEST_F(PlayFieldTest, BackgroundIsFramedThinThickThin) {
    field.SetUpBoard(board, QSize(280, 200));
    const QImage& bitmap = field.BoardBitmap();
    const QRgb ground = Ground(0);
    // From the edge inward: thin ring, gap, the three-pixel thick ring, gap, thin ring, then
    // ground, as FrameRings gives.
    const QRgb left[8] = {kBlack, ground, kBlack, kBlack, kBlack, ground, kBlack, ground};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(bitmap.pixel(i, 100), left[i]) << "left " << i;
        EXPECT_EQ(bitmap.pixel(279 - i, 100), left[i]) << "right " << i;
        EXPECT_EQ(bitmap.pixel(140, i), left[i]) << "top " << i;
        EXPECT_EQ(bitmap.pixel(140, 199 - i), left[i]) << "bottom " << i;
    }
}

TEST_F(PlayFieldTest, OnlyCellsWithTerrainThrowAShadow) {
    field.SetUpBoard(board, QSize(280, 200));
    const QImage& bitmap = field.BoardBitmap();
    // The cell without terrain (row 0, column 1: x 80 .. 119) gets the shadow
    // of its left neighbour for 10 pixels and throws none itself.
    EXPECT_EQ(bitmap.pixel(85, 60), Shade(0));
    EXPECT_EQ(bitmap.pixel(89, 60), Shade(0));
    EXPECT_EQ(bitmap.pixel(90, 60), Ground(0));
    EXPECT_EQ(bitmap.pixel(110, 60), Ground(0));
    // Water throws one beside the board; it starts a quarter cell down.
    EXPECT_EQ(bitmap.pixel(245, 60), Shade(0));
    EXPECT_EQ(bitmap.pixel(245, 49), Ground(0));
    EXPECT_EQ(bitmap.pixel(249, 89), Shade(0));
    EXPECT_EQ(bitmap.pixel(250, 89), Ground(0));
    // Below the board.
    EXPECT_EQ(bitmap.pixel(60, 165), Shade(0));
}

TEST_F(PlayFieldTest, BackgroundIndexPicksTheSheetsBand) {
    // The index is set before SetUpBoard, which picks the band when it builds the bitmap.
    field.SetBackgroundIndex(3);
    field.SetUpBoard(board, QSize(280, 200));
    EXPECT_EQ(field.BoardBitmap().pixel(110, 60), Ground(3));
    EXPECT_EQ(field.BoardBitmap().pixel(85, 60), Shade(3));
}

TEST_F(PlayFieldTest, TerrainTilesAreDrawnIntoTheBoardPicture) {
    field.SetUpBoard(board, QSize(280, 200));
    const QImage& bitmap = field.BoardBitmap();
    EXPECT_EQ(bitmap.pixel(Cell(0, 0) + QPoint(20, 20)), test::kMetal);
    EXPECT_EQ(bitmap.pixel(Cell(0, 4) + QPoint(20, 20)), test::kWater);
    EXPECT_EQ(bitmap.pixel(Cell(0, 3) + QPoint(8, 20)), test::kOrange);
    // The pyramid's stone is picked by the level number modulo 6.
    EXPECT_EQ(bitmap.pixel(Cell(1, 4) + QPoint(20, 20)), test::PyramidColour(board.LevelNumber % 6));
    // A sunk block leaves floor behind: the caller sets the terrain and
    // repaints that one cell.
    board.TerrainGrid[0][4] = 2;
    // The repaint goes into the same bitmap in place; the reference taken above sees the new tile.
    field.PaintTerrainCell(board, 0, 4);
    EXPECT_EQ(bitmap.pixel(Cell(0, 4) + QPoint(20, 20)), test::kMetal);
}

TEST_F(PlayFieldTest, PaintDrawsBoxesMarkedOnlyOnDestinations) {
    board.BoxCount = 2;
    board.Boxes[1] = {2, 2, 0, 0};  // column 2, row 2: floor
    board.Boxes[2] = {2, 1, 0, 0};  // column 2, row 1: destination
    field.SetUpBoard(board, QSize(280, 200));
    field.FormPaint(board);
    // The mark covers x + 8 .. x + 25, y + 11 .. y + 27 of a 40-pixel cell.
    EXPECT_EQ(CanvasAt(Cell(1, 2) + QPoint(17, 19)), test::kMark);
    EXPECT_NE(CanvasAt(Cell(2, 2) + QPoint(17, 19)), test::kMark);
    // The crate's corner is notched, so the board shows through there, while its middle covers the
    // board.
    EXPECT_EQ(CanvasAt(Cell(2, 2)), field.BoardBitmap().pixel(Cell(2, 2)));  // notched corner
    EXPECT_NE(CanvasAt(Cell(2, 2) + QPoint(20, 20)), field.BoardBitmap().pixel(Cell(2, 2) + QPoint(20, 20)));
}

TEST_F(PlayFieldTest, OnlyTheCurrentFigureShowsRedMarks) {
    board.CursorCount = 3;
    board.Cursors[1] = {0, 2, 0, 0};
    board.Cursors[2] = {1, 2, 0, 0};
    board.Cursors[3] = {3, 2, 0, 0};
    board.CurrentCursor = 2;
    field.SetUpBoard(board, QSize(280, 200));
    field.FormPaint(board);
    const QPoint rightMark(34, 20);
    // The other figures show grey marks as in cursor picture 4; only the current one has a red
    // right mark.
    EXPECT_EQ(CanvasAt(Cell(2, 0) + rightMark), qRgb(102, 102, 102));
    EXPECT_EQ(CanvasAt(Cell(2, 1) + rightMark), qRgb(221, 34, 34));
    EXPECT_EQ(CanvasAt(Cell(2, 3) + rightMark), qRgb(102, 102, 102));
}

TEST_F(PlayFieldTest, FiguresAreDrawnOverBoxes) {
    board.BoxCount = 1;
    board.Boxes[1] = {0, 2, 0, 0};
    board.CursorCount = 1;
    board.Cursors[1] = {0, 2, 0, 0};
    board.CurrentCursor = 1;
    field.SetUpBoard(board, QSize(280, 200));
    field.FormPaint(board);
    // The figure is painted after the box on the same cell, so its red mark is on top.
    EXPECT_EQ(CanvasAt(Cell(2, 0) + QPoint(34, 20)), qRgb(221, 34, 34));
}

TEST_F(PlayFieldTest, TurnstilesRestAtFrameEightTimesOrientation) {
    board.TurnstileCount = 1;
    board.Turnstiles[1] = {0, 2, 1, 1, 0, 0, 0, 0};  // one arm, pointing west
    field.SetUpBoard(board, QSize(280, 200));
    field.FormPaint(board);
    const QPoint centre = Cell(1, 1) + QPoint(20, 20);
    // West is orientation 2, so the resting frame is 16; the arm reaches 28 pixels into the
    // western cell and none to the east.
    EXPECT_EQ(CanvasAt(centre + QPoint(-28, 0)), kYellow);
    EXPECT_NE(CanvasAt(centre + QPoint(28, 0)), kYellow);
    EXPECT_EQ(field.TurnstileFrameCount(board, 1), 32);
}

TEST_F(PlayFieldTest, SunkBlocksAreNotDrawn) {
    board.BlockCount = 1;
    board.Blocks[1] = {2, 1, 2, 2, 0, 0, 0, 0};
    field.SetUpBoard(board, QSize(280, 200));
    field.FormPaint(board);
    const QPoint inside = Cell(2, 2) + QPoint(40, 20);
    EXPECT_NE(CanvasAt(inside), field.BoardBitmap().pixel(inside));
    // A width of 0 marks the block as sunk; FormPaint then leaves the board bitmap showing.
    board.Blocks[1].Width = 0;
    field.FormPaint(board);
    EXPECT_EQ(CanvasAt(inside), field.BoardBitmap().pixel(inside));
}

TEST_F(PlayFieldTest, SpritesAreRebuiltOnlyForANewCellSizeOrNewPieces) {
    board.BoxCount = 1;
    board.Boxes[1] = {0, 2, 0, 0};
    board.CursorCount = 1;
    board.Cursors[1] = {1, 2, 0, 0};
    board.TurnstileCount = 2;
    board.Turnstiles[1] = {4, 0, 3, 2, 0, 0, 0, 0};
    board.Turnstiles[2] = {4, 1, 2, 2, 0, 0, 0, 0};
    field.SetUpBoard(board, QSize(280, 200));
    // Both turnstiles have type 4, and sprites exist only for types on the board, so types 0 to 3
    // have none.
    const TChest* box = field.BoxSprite(1);
    const TCursor* cursor = field.CursorSprite(1);
    const TDestination* floor = field.TerrainSprite(1);
    const TCross* cross = field.TurnstileSprite(4);
    ASSERT_TRUE(box && cursor && floor && cross);
    for (int type = 0; type < 4; ++type) EXPECT_EQ(field.TurnstileSprite(type), nullptr);

    // Wider field, same cell size: everything kept, the board re-centred.
    field.FormResize(board, QSize(300, 200));
    EXPECT_EQ(board.CellSize, 40);
    EXPECT_EQ(board.BoardLeft, 50);
    EXPECT_EQ(field.BoxSprite(1), box);
    EXPECT_EQ(field.CursorSprite(1), cursor);
    EXPECT_EQ(field.TerrainSprite(1), floor);
    EXPECT_EQ(field.TurnstileSprite(4), cross);

    // Another level: new pieces, same terrain tiles.
    field.ReleasePieceSprites();
    EXPECT_EQ(field.BoxSprite(1), nullptr);
    field.SetUpBoard(board);
    EXPECT_NE(field.BoxSprite(1), nullptr);
    EXPECT_EQ(field.TerrainSprite(1), floor);

    // A new cell size rebuilds everything.
    field.FormResize(board, QSize(350, 250));
    EXPECT_EQ(board.CellSize, 50);
    for (const int size : {field.BoxSprite(1)->CellSize(), field.CursorSprite(1)->CellSize(),
                           field.TerrainSprite(1)->CellSize(), field.TurnstileSprite(4)->CellSize(),
                           field.WaterSprite()->CellSize(), field.PyramidSprite(10)->CellSize()})
        EXPECT_EQ(size, 50);
}

TEST_F(PlayFieldTest, FiguresAndTurnstilesKeptAcrossLevelsFollowTheCellSize) {
    // Two figures and a turnstile at 40-pixel cells; the next level has one
    // figure and no turnstile at 50; the one after has both again at 50.
    board.CursorCount = 2;
    board.Cursors[1] = {0, 2, 0, 0};
    board.Cursors[2] = {1, 2, 0, 0};
    board.TurnstileCount = 1;
    board.Turnstiles[1] = {2, 0, 3, 2, 0, 0, 0, 0};
    field.SetUpBoard(board, QSize(280, 200));
    const TCursor* first = field.CursorSprite(1);
    field.ReleasePieceSprites();
    field.SetUpBoard(board, QSize(280, 200));
    // A figure sprite kept across levels is reused while the cell size stays the same.
    EXPECT_EQ(field.CursorSprite(1), first);  // same cell size: kept

    field.ReleasePieceSprites();
    board.CursorCount = 1;
    board.TurnstileCount = 0;
    field.SetUpBoard(board, QSize(350, 250));
    field.ReleasePieceSprites();
    board.CursorCount = 2;
    board.TurnstileCount = 1;
    field.SetUpBoard(board, QSize(350, 250));
    ASSERT_EQ(board.CellSize, 50);
    // Figure 2 and the turnstile were absent on the 50-pixel level; when they come back they must
    // be rebuilt at 50, not the sprite kept from 40.
    ASSERT_TRUE(field.CursorSprite(2) && field.TurnstileSprite(2));
    EXPECT_EQ(field.CursorSprite(2)->CellSize(), 50);
    EXPECT_EQ(field.TurnstileSprite(2)->CellSize(), 50);
}

TEST_F(PlayFieldTest, ABlockBroughtBackByUndoAfterAResizeIsDrawnAgain) {
    board.BlockCount = 1;
    board.Blocks[1] = {2, 1, 2, 2, 0, 0, 0, 0};
    field.SetUpBoard(board, QSize(280, 200));
    board.Blocks[1].Width = 0;  // sunk
    field.FormResize(board, QSize(350, 250));
    // No sprite is built for a sunk block on resize.
    EXPECT_EQ(field.BlockSprite(1), nullptr);
    board.Blocks[1].Width = 2;  // undone
    field.FormPaint(board);
    // FormPaint builds the missing block sprite when the block returns, at the current cell size.
    ASSERT_NE(field.BlockSprite(1), nullptr);
    EXPECT_EQ(field.BlockSprite(1)->CellSize(), 50);
    const QPoint inside = Cell(2, 2) + QPoint(50, 25);
    EXPECT_NE(CanvasAt(inside), field.BoardBitmap().pixel(inside));
}

TEST_F(PlayFieldTest, PiecesCanBeDrawnAnywhereForTheAnimation) {
    board.BoxCount = 1;
    board.Boxes[1] = {0, 2, 0, 0};
    field.SetUpBoard(board, QSize(280, 200));
    QImage canvas = test::CanvasOf(100, 100, qRgb(3, 3, 3));
    QPainter painter(&canvas);
    // The mark rectangle at 40 pixels puts (13 + 17, 17 + 19) inside it; indexes with no piece
    // draw nothing.
    field.DrawBox(painter, 1, 13, 17, true);
    field.DrawBox(painter, 2, 0, 0, true);      // no such box: nothing
    field.DrawCursor(painter, 1, 0, 0, 5);      // no figure: nothing
    field.DrawTurnstile(painter, board, 1, 50, 50, 0);
    painter.end();
    EXPECT_EQ(canvas.pixel(13 + 17, 17 + 19), test::kMark);
    EXPECT_EQ(canvas.pixel(13, 17), qRgb(3, 3, 3));
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(3, 3, 3));
}

TEST_F(PlayFieldTest, TinyOrEmptyFieldsDrawWithoutPieces) {
    board.BoxCount = 1;
    board.Boxes[1] = {0, 2, 0, 0};
    board.CursorCount = 1;
    board.Cursors[1] = {1, 2, 0, 0};
    board.CurrentCursor = 1;
    board.TurnstileCount = 1;
    board.Turnstiles[1] = {4, 0, 3, 2, 0, 0, 0, 0};
    board.BlockCount = 1;
    board.Blocks[1] = {1, 1, 4, 2, 0, 0, 0, 0};
    for (const QSize size : {QSize(50, 40), QSize(5, 5), QSize(0, 0), QSize(-3, 10)}) {
        field.SetUpBoard(board, size);
        field.FormPaint(board);
        // Each size gives a cell below 9, where sprites have no picture; setup and painting must
        // still go through.
        EXPECT_LT(board.CellSize, 9);
    }
}

TEST(PlayFieldSheet, AWrongSheetFallsBackToPlainColours) {
    test::InstallFlatPictures();
    Board board;
    board.BoardWidth = 1;
    board.BoardHeight = 1;
    test::RecordingRandom random;
    PlayField field(random);
    // A 50 x 50 picture is not the 200 x 600 sheet, so the plain generated sheet is used instead.
    field.SetBackgroundSheet(test::FlatPicture(50, 50, qRgb(255, 0, 0)));
    field.SetUpBoard(board, QSize(120, 120));
    EXPECT_EQ(field.BoardBitmap().pixel(20, 20), MakePlainBackgroundSheet().pixel(20, 20));
}

}  // namespace
}  // namespace quendle
