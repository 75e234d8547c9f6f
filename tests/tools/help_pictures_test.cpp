// The help's pictures against the play field: every help picture must show
// the pieces exactly as the game paints them.

#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/level_file.h"
#include "level/level_loader.h"
#include "level/level_random.h"
#include "pieces/background_sheet.h"
#include "pieces/picture_containers.h"
#include "pieces/play_field.h"
#include "pieces/sprite_random.h"
#include "scene.h"
#include "scene_drawing.h"
#include "scene_level.h"

namespace quendle::helppictures {
namespace {

// Searches HelpScenes linearly by file name. An unknown name throws out_of_range, so a mistyped
// case fails instead of picking some other scene.
const Scene& SceneOf(const std::string& file) {
    for (const Scene& scene : HelpScenes())
        if (scene.file == file) return scene;
    throw std::out_of_range("no help scene " + file);
}

// The level as the game would show it at the help's cell size: the board's
// cells only, cut out of the play field's canvas.
QImage GameRender(const std::vector<std::string>& lines, int currentFigure, const QImage& sheet) {
    // Fixed terrain and sprite seeds make the loaded level and its painted pieces the same on
    // every run, which a pixel-exact comparison needs.
    Board board;
    LevelRandom levelRandom(kTerrainSeed);
    LoadLevel(board, LevelFile{"test", lines, {}}, 1, levelRandom);
    board.CurrentCursor = currentFigure;
    EngineSpriteRandom spriteRandom(kSpriteSeed);
    PlayField field(spriteRandom);
    field.SetBackgroundSheet(sheet);
    field.SetBackgroundIndex(kBackground);
    // The canvas is two cells larger than the board in each direction. The copy below keeps only
    // the board's own width times height cells, starting at BoardLeft and BoardTop.
    field.SetUpBoard(board, QSize((board.BoardWidth + 2) * kCell, (board.BoardHeight + 2) * kCell));
    field.FormPaint(board);
    return field.Canvas().copy(board.BoardLeft, board.BoardTop, board.BoardWidth * kCell, board.BoardHeight * kCell);
}

// level holds plain level lines as LoadLevel reads them, and currentFigure is put into
// board.CurrentCursor before painting.
struct HelpPanelCase {
    const char* file;
    std::size_t panel;  // a panel without move arrows
    std::vector<std::string> level;
    int currentFigure;
};

TEST(HelpPictures, PanelsArePaintedAsTheGamePaintsTheSameLevel) {
    // Piece pictures and the background sheet come from the game's folder, so a changed game
    // picture makes this test fail until the help pictures match it again.
    LoadPiecePictures(QUENDLE_GAME_DIR);
    QImage sheet(QUENDLE_GAME_DIR "/pictures/main/background.png");
    ASSERT_TRUE(IsBackgroundSheet(sheet));
    const HelpPanelCase cases[] = {
        {"box.png", 1, {"NBox", "F     ", "B0200", "C0100"}, 1},
        {"destination.png", 1, {"NHome", "F   D ", "B0300", "C0200"}, 1},
        {"pyramid.png", 0, {"NWall", "FPPPP", "FP DP", "FPPPP", "C0101"}, 1},
        {"water-block.png", 1, {"NSink", "F  WW ", "F  WW ", "K02020200", "C0100"}, 1},
        {"turnstile-push.png", 1, {"NTurn", "F    ", "F    ", "F    ", "D00000101", "C0100"}, 1},
        {"figures.png", 1, {"NTwo", "F     ", "F     ", "F     ", "B0202", "C0101", "C0301"}, 2},
    };
    for (const HelpPanelCase& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage help(QString(QUENDLE_HELP_PICTURES "/") + c.file);
        ASSERT_FALSE(help.isNull());
        const QImage game = GameRender(c.level, c.currentFigure, sheet);
        // PanelCellOrigin gives the help image's pixel where the chosen panel's cells begin. Every
        // game pixel is compared at that offset, and any mismatch count is reported together with
        // the total.
        const QPoint origin = PanelCellOrigin(SceneOf(c.file), c.panel);
        int differing = 0;
        for (int y = 0; y < game.height(); ++y)
            for (int x = 0; x < game.width(); ++x)
                if (help.pixel(origin.x() + x, origin.y() + y) != game.pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << "of " << game.width() * game.height() << " pixels";
    }
}

// name labels the trace, panel feeds LevelLinesOf, and lines is the exact level text expected
// back.
struct LevelLinesCase {
    const char* name;
    Panel panel;
    std::vector<std::string> lines;
};

TEST(HelpPictures, PanelsBecomeTheLevelTextTheyShow) {
    const LevelLinesCase cases[] = {
        {"terrain letters and a missing cell", {{".x~^ "}, {"@"}, {}}, {"NHelp", "F DWP#", "C0000"}},
        {"a block runs right and down from its first cell",
         {{"...", "..."}, {" BB", " BB"}, {}},
         {"NHelp", "F   ", "F   ", "K02020100"}},
        {"two adjacent arms are type 1 facing the first arm",
         {{"...", "...", "..."}, {" | ", " o-", "   "}, {}},
         {"NHelp", "F   ", "F   ", "F   ", "D01000101"}},
        {"opposite arms are type 2",
         {{"...", "...", "..."}, {" | ", " o ", " | "}, {}},
         {"NHelp", "F   ", "F   ", "F   ", "D02010101"}},
        {"boxes before figures, in reading order",
         {{"...."}, {"&b@b"}, {}},
         {"NHelp", "F    ", "B0100", "B0300", "C0000", "C0200"}},
    };
    for (const LevelLinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelLinesOf(c.panel), c.lines);
    }
    // The row holds two figures, listed left to right as the last case expects, and
    // CurrentFigureOf picks the second.
    EXPECT_EQ(CurrentFigureOf(Panel{{"...."}, {"&b@b"}, {}}), 2);
    // An unknown terrain letter, and an 'o' with no arm beside it, both make LevelLinesOf throw
    // invalid_argument.
    EXPECT_THROW(LevelLinesOf(Panel{{".?."}, {"@"}, {}}), std::invalid_argument);
    EXPECT_THROW(LevelLinesOf(Panel{{"..."}, {" o "}, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace quendle::helppictures
