/*
 * Each help panel is turned into level lines, loaded through the game's level loader and painted
 * by PlayField. The board plus a margin is then cropped out of the field's canvas, and red move
 * arrows are drawn over it. DrawScene lays the panels out left to right, each centred vertically
 * on the tallest one. When then_arrows is set, a grey arrow fills each kGap; otherwise panels are
 * half a gap apart. PanelLeft and PanelTop recompute the layout from PanelSize on every call, so
 * DrawScene and PanelCellOrigin agree on positions without keeping shared state.
 */
#include "scene_drawing.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "level/level_loader.h"
#include "level/level_random.h"
#include "pieces/board_layout.h"
#include "pieces/play_field.h"
#include "pieces/sprite_random.h"
#include "scene_level.h"

namespace quendle::helppictures {

namespace {

constexpr int kSceneMargin = 4;

// The widest terrain row sets the panel width, so terrain rows may be ragged. Pieces and arrows
// rows never widen the panel.
int Columns(const Panel& panel) {
    std::size_t columns = 0;
    for (const auto& row : panel.terrain) columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

int Rows(const Panel& panel) {
    return static_cast<int>(panel.terrain.size());
}

// The panel's picture: its board plus the margin and the cells' shadow.
QSize PanelSize(const Panel& panel) {
    // Margins go on both sides, and the shadow only once, past the last row and column. For
    // example, a 3-column panel is 3 * 40 + 8 + ShadowOffset(40) pixels wide.
    const int extra = 2 * kPanelMargin + ShadowOffset(kCell);
    return {Columns(panel) * kCell + extra, Rows(panel) * kCell + extra};
}

// Any character other than the four arrow letters, such as ' ' or '.', draws nothing. The arrow is
// centred on the cell: a 26-pixel run from tail to tip, with a head 10 pixels long and 16 wide.
// The head's base lies perpendicular to the move because `across` swaps the row and column steps.
void DrawMoveArrow(QPainter& p, const QRectF& cell, char direction) {
    int dr = 0, dc = 0;
    if (direction == '>') dc = 1;
    if (direction == '<') dc = -1;
    if (direction == '^') dr = -1;
    if (direction == 'v') dr = 1;
    if (dr == 0 && dc == 0) return;
    const QPointF c = cell.center();
    // For '>' in a cell centred at (20,20): tip is (33,20), tail (7,20), base (23,20), and the
    // head corners are (23,28) and (23,12). The shaft stops at the base, so the head alone forms
    // the point.
    const QPointF tip = c + QPointF(dc * 13.0, dr * 13.0);
    const QPointF tail = c - QPointF(dc * 13.0, dr * 13.0);
    const QPointF across(dr * 8.0, dc * 8.0);
    const QPointF base = tip - QPointF(dc * 10.0, dr * 10.0);
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20, 220), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x20, 220));
    p.drawPolygon(QPolygonF({tip, base + across, base - across}));
}

// The "then" arrow between two panels, in a gap of kGap at x.
void DrawThenArrow(QPainter& p, int x, double y) {
    // With kGap 48, the shaft runs from x+10 to x+28 and the head from x+26 to the tip at x+40.
    // This leaves space on both sides between the neighbouring panels.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 10, y), QPointF(x + kGap - 20, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x70, 0x70));
    p.drawPolygon(
        QPolygonF({QPointF(x + kGap - 8, y), QPointF(x + kGap - 22, y - 10), QPointF(x + kGap - 22, y + 10)}));
}

int SceneHeight(const Scene& scene) {
    int height = 0;
    for (const Panel& panel : scene.panels) height = std::max(height, PanelSize(panel).height());
    return height;
}

int PanelLeft(const Scene& scene, std::size_t i) {
    int x = kSceneMargin;
    // Each earlier panel adds its width plus the gap after it. The gap is the full kGap when a
    // "then" arrow must fit, and 24 pixels otherwise.
    for (std::size_t k = 0; k < i; ++k) x += PanelSize(scene.panels[k]).width() + (scene.then_arrows ? kGap : kGap / 2);
    return x;
}

int PanelTop(const Scene& scene, std::size_t i) {
    // Shorter panels are centred vertically on the tallest. An odd difference rounds down, putting
    // the extra pixel below.
    return kSceneMargin + (SceneHeight(scene) - PanelSize(scene.panels[i]).height()) / 2;
}

}  // namespace

QImage DrawPanel(const Panel& panel, const QImage& backgroundSheet) {
    // Every call starts fresh seeds, so the same panel always paints the same picture. Errors from
    // LevelLinesOf and LoadLevel propagate to the caller.
    LevelFile file{"help picture", LevelLinesOf(panel), {}};
    Board board;
    LevelRandom levelRandom(kTerrainSeed);
    LoadLevel(board, file, 1, levelRandom);
    // CurrentFigureOf counts figures in the same row-major order as the figure lines. The clamp
    // keeps the index within the figures the loader actually made.
    board.CurrentCursor = std::min(CurrentFigureOf(panel), board.CursorCount);

    // A field one cell wider than the board on every side lays it out with
    // cells of exactly kCell pixels.
    EngineSpriteRandom spriteRandom(kSpriteSeed);
    PlayField field(spriteRandom);
    field.SetBackgroundSheet(backgroundSheet);
    field.SetBackgroundIndex(kBackground);
    field.SetUpBoard(board, QSize((board.BoardWidth + 2) * kCell, (board.BoardHeight + 2) * kCell));
    field.FormPaint(board);
    const QSize size = PanelSize(panel);
    // The crop starts one margin before the board's top-left cell and takes PanelSize, so it
    // includes the shadow on the right and bottom.
    QImage picture =
        field.Canvas().copy(board.BoardLeft - kPanelMargin, board.BoardTop - kPanelMargin, size.width(), size.height());

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Arrow rows use the same cell grid as the terrain, offset by the margin because the picture
    // begins that far before the board.
    for (int r = 0; r < static_cast<int>(panel.arrows.size()); ++r) {
        const std::string& row = panel.arrows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            DrawMoveArrow(p, QRectF(kPanelMargin + c * kCell, kPanelMargin + r * kCell, kCell, kCell),
                          row[static_cast<std::size_t>(c)]);
    }
    return picture;
}

// The offset matches the one DrawPanel uses for arrows, so overlays placed here line up with the
// painted cells.
QPoint PanelCellOrigin(const Scene& scene, std::size_t i) {
    return {PanelLeft(scene, i) + kPanelMargin, PanelTop(scene, i) + kPanelMargin};
}

QImage DrawScene(const Scene& scene, const QImage& backgroundSheet) {
    const std::size_t count = scene.panels.size();
    // For an empty scene the width is 0, which gives a 4 by 8 transparent image. The extra
    // kSceneMargin in the image size adds the right-hand margin.
    const int width = count == 0 ? 0 : PanelLeft(scene, count - 1) + PanelSize(scene.panels.back()).width();
    QImage image(width + kSceneMargin, SceneHeight(scene) + 2 * kSceneMargin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < count; ++i) {
        const int left = PanelLeft(scene, i);
        // PanelLeft added a full kGap before panel i when then_arrows is set, so left - kGap is
        // where that gap starts. Every arrow sits at the scene's vertical centre.
        if (i > 0 && scene.then_arrows) DrawThenArrow(p, left - kGap, kSceneMargin + SceneHeight(scene) / 2.0);
        p.drawImage(left, PanelTop(scene, i), DrawPanel(scene.panels[i], backgroundSheet));
    }
    return image;
}

}  // namespace quendle::helppictures
