// quendle-help-pictures: draws the pictures of the pieces for the help pages.
//
//     quendle-help-pictures FOLDER
//
// Each scene is a few panels of a small board (before and after a move),
// drawn with plain shapes so that the help explains the pieces clearly.

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <filesystem>

#include "level/safe_file.h"
#include "scene.h"

namespace {

using quendle::helppictures::Panel;
using quendle::helppictures::Scene;

constexpr int kCell = 40;
constexpr int kGap = 48;  // room for the arrow between two panels

char At(const std::vector<std::string>& rows, int r, int c) {
    if (r < 0 || c < 0 || r >= static_cast<int>(rows.size())) return ' ';
    const std::string& row = rows[static_cast<std::size_t>(r)];
    return c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : ' ';
}

QRectF CellRect(int r, int c) { return QRectF(c * kCell, r * kCell, kCell, kCell); }

void DrawFloor(QPainter& p, const QRectF& cell) {
    p.fillRect(cell, QColor(0xE9, 0xDD, 0xC1));
    p.setPen(QPen(QColor(0xD2, 0xC3, 0x9E), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
}

void DrawDestinationMark(QPainter& p, const QRectF& cell, double size) {
    const QPointF c = cell.center();
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 2));
    p.setBrush(QColor(0x9C, 0xDB, 0x6E));
    p.drawEllipse(c, size, size);
    p.setBrush(QColor(0xFF, 0xE0, 0x4A));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, size / 2.5, size / 2.5);
}

void DrawWater(QPainter& p, const QRectF& cell) {
    p.fillRect(cell, QColor(0x2F, 0x74, 0xC0));
    p.setPen(QPen(QColor(0x8C, 0xC4, 0xF2), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double y = cell.top() + 9 + 11 * i;
        QPainterPath wave;
        wave.moveTo(cell.left() + 5, y);
        wave.cubicTo(cell.left() + 12, y - 5, cell.left() + 18, y + 5, cell.left() + 25, y);
        wave.cubicTo(cell.left() + 29, y - 3, cell.left() + 33, y + 3, cell.right() - 5, y);
        p.drawPath(wave);
    }
}

// A square pyramid seen from above: four sloping faces in four shades.
void DrawPyramid(QPainter& p, const QRectF& cell) {
    const QRectF r = cell.adjusted(1, 1, -1, -1);
    const QPointF apex = r.center();
    const QColor faces[] = {QColor(0xE3, 0xC0, 0x7A), QColor(0xB8, 0x8D, 0x4A), QColor(0x8E, 0x68, 0x33),
                            QColor(0xCC, 0xA5, 0x5E)};
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    p.setPen(QPen(QColor(0x6B, 0x4C, 0x22), 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(faces[i]);
        p.drawPolygon(QPolygonF({corners[i], corners[(i + 1) % 4], apex}));
    }
}

void DrawWood(QPainter& p, const QRectF& r, QColor wood) {
    p.setPen(QPen(wood.darker(170), 2));
    p.setBrush(wood);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(wood.darker(125), 1));
    for (double y = r.top() + 7; y < r.bottom() - 3; y += 7) p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

void DrawBox(QPainter& p, const QRectF& cell, bool home) {
    const QRectF r = cell.adjusted(4, 4, -4, -4);
    DrawWood(p, r, QColor(0xC8, 0x93, 0x55));
    p.setPen(QPen(QColor(0x7A, 0x4E, 0x22), 2));
    p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
    p.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
    if (home) DrawDestinationMark(p, cell, 7);
}

// A figure: a round face looking in its direction; the current one is bright.
void DrawFigure(QPainter& p, const QRectF& cell, bool current, int dr, int dc) {
    const QPointF c = cell.center();
    if (current) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(c, 18, 18);
    }
    p.setPen(QPen(QColor(0x40, 0x30, 0x10), 2));
    p.setBrush(current ? QColor(0xFF, 0xC8, 0x1E) : QColor(0xC9, 0xC2, 0xA8));
    p.drawEllipse(c, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    const QPointF look(dc * 5.0, dr * 5.0);
    const QPointF side(dr != 0 ? 5.0 : 0.0, dc != 0 ? 5.0 : 0.0);
    p.drawEllipse(c + look + side, 2.5, 2.5);
    p.drawEllipse(c + look - side, 2.5, 2.5);
}

void DrawBlock(QPainter& p, const Panel& panel, char letter) {
    int top = 1000, left = 1000, bottom = -1, right = -1;
    for (int r = 0; r < static_cast<int>(panel.pieces.size()); ++r) {
        for (int c = 0; c < static_cast<int>(panel.pieces[static_cast<std::size_t>(r)].size()); ++c) {
            if (At(panel.pieces, r, c) != letter) continue;
            top = std::min(top, r), left = std::min(left, c), bottom = std::max(bottom, r), right = std::max(right, c);
        }
    }
    if (bottom < 0) return;
    const QRectF r = CellRect(top, left).united(CellRect(bottom, right)).adjusted(3, 3, -3, -3);
    DrawWood(p, r, QColor(0xA8, 0x4B, 0x2F));
}

void DrawTurnstile(QPainter& p, const Panel& panel, int r, int c) {
    const QPointF centre = CellRect(r, c).center();
    p.setPen(QPen(QColor(0x45, 0x4A, 0x52), 2));
    p.setBrush(QColor(0x9A, 0xA3, 0xAE));
    const struct { int dr, dc; char arm; } sides[] = {{-1, 0, '|'}, {1, 0, '|'}, {0, -1, '-'}, {0, 1, '-'}};
    for (const auto& s : sides) {
        if (At(panel.pieces, r + s.dr, c + s.dc) != s.arm) continue;
        const QPointF end = centre + QPointF(s.dc * (kCell - 5.0), s.dr * (kCell - 5.0));
        const QRectF bar = QRectF(centre, end).normalized().adjusted(s.dc ? 0 : -7, s.dr ? 0 : -7, s.dc ? 0 : 7, s.dr ? 0 : 7);
        p.drawRoundedRect(bar, 4, 4);
    }
    p.setBrush(QColor(0x6E, 0x77, 0x82));
    p.drawEllipse(centre, 11, 11);
    p.setBrush(QColor(0xD5, 0xDA, 0xE0));
    p.drawEllipse(centre, 4, 4);
}

void DrawArrow(QPainter& p, const QRectF& cell, char direction) {
    int dr = 0, dc = 0;
    if (direction == '>') dc = 1;
    if (direction == '<') dc = -1;
    if (direction == '^') dr = -1;
    if (direction == 'v') dr = 1;
    if (dr == 0 && dc == 0) return;
    const QPointF c = cell.center();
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

// The direction a figure looks: the way of the arrow next to it, else right.
std::pair<int, int> FacingOf(const Panel& panel, int r, int c) {
    const struct { int dr, dc; char arrow; } sides[] = {{0, 1, '>'}, {0, -1, '<'}, {-1, 0, '^'}, {1, 0, 'v'}};
    for (const auto& s : sides) {
        if (At(panel.arrows, r + s.dr, c + s.dc) == s.arrow) return {s.dr, s.dc};
    }
    return {0, 1};
}

void DrawPanel(QPainter& p, const Panel& panel) {
    const int rows = static_cast<int>(panel.terrain.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < static_cast<int>(panel.terrain[static_cast<std::size_t>(r)].size()); ++c) {
            const QRectF cell = CellRect(r, c);
            switch (At(panel.terrain, r, c)) {
                case '.': DrawFloor(p, cell); break;
                case 'x': DrawFloor(p, cell); DrawDestinationMark(p, cell, 10); break;
                case '~': DrawWater(p, cell); break;
                case '^': DrawPyramid(p, cell); break;
                default: break;
            }
        }
    }
    for (char letter : {'B', 'C'}) DrawBlock(p, panel, letter);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < static_cast<int>(panel.pieces[static_cast<std::size_t>(r)].size()); ++c) {
            const QRectF cell = CellRect(r, c);
            const char piece = At(panel.pieces, r, c);
            if (piece == 'b') DrawBox(p, cell, At(panel.terrain, r, c) == 'x');
            if (piece == 'o') DrawTurnstile(p, panel, r, c);
            if (piece == '@' || piece == '&') {
                const auto [dr, dc] = FacingOf(panel, r, c);
                DrawFigure(p, cell, piece == '@', dr, dc);
            }
        }
    }
    for (int r = 0; r < static_cast<int>(panel.arrows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(panel.arrows[static_cast<std::size_t>(r)].size()); ++c) DrawArrow(p, CellRect(r, c), At(panel.arrows, r, c));
    }
}

int Width(const Panel& panel) {
    std::size_t columns = 0;
    for (const auto& row : panel.terrain) columns = std::max(columns, row.size());
    return static_cast<int>(columns) * kCell;
}

QImage DrawScene(const Scene& scene) {
    int width = 0, height = 0;
    for (const Panel& panel : scene.panels) {
        width += Width(panel) + (width > 0 ? kGap : 0);
        height = std::max(height, static_cast<int>(panel.terrain.size()) * kCell);
    }
    QImage image(width + 8, height + 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(4, 4);
    int x = 0;
    for (std::size_t i = 0; i < scene.panels.size(); ++i) {
        const Panel& panel = scene.panels[i];
        if (i > 0 && !scene.then_arrows) {
            x += kGap / 2;
        } else if (i > 0) {
            // The "then" arrow between two panels.
            const double y = height / 2.0;
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + 10, y), QPointF(x + kGap - 20, y));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x70, 0x70, 0x70));
            p.drawPolygon(QPolygonF({QPointF(x + kGap - 8, y), QPointF(x + kGap - 22, y - 10), QPointF(x + kGap - 22, y + 10)}));
            x += kGap;
        }
        p.save();
        p.translate(x, (height - static_cast<int>(panel.terrain.size()) * kCell) / 2.0);
        DrawPanel(p, panel);
        p.restore();
        x += Width(panel);
    }
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quendle-help-pictures FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Scene& scene : quendle::helppictures::HelpScenes()) {
        const auto path = folder / scene.file;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!DrawScene(scene).save(&buffer, "PNG")) {
            std::fprintf(stderr, "quendle-help-pictures: cannot draw %s\n", path.c_str());
            return 1;
        }
        try {
            quendle::WriteFileSafely(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
        } catch (const quendle::FileError& e) {
            std::fprintf(stderr, "quendle-help-pictures: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
