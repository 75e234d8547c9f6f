/*
 * Renders each picture once, places it with a skyline packer, then paints everything onto one
 * sheet. Layout is a first pass that fixes each position and the final height, so the image can be
 * allocated before any drawing. A new section title begins whenever the folder part of the file
 * name changes. Each picture is painted over a checkerboard, with its file name and label in two
 * lines beneath it.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace quendle::art {

namespace {

// The sheet's width is fixed and only its height grows.
constexpr int kSheetWidth = 1800;
constexpr int kGap = 14;
// Used both for a section title's band and for the two label lines under each picture.
constexpr int kLabelHeight = 30;

// A checkerboard behind each picture shows where it is transparent.
void DrawChecker(QPainter& p, const QRect& area) {
    p.fillRect(area, QColor(200, 200, 200));
    for (int y = area.top(); y <= area.bottom(); y += 8) {
        // Every other row of squares starts 8 pixels in, giving alternating 8-pixel squares.
        // intersected clips the last square to the area.
        for (int x = area.left() + (((y - area.top()) / 8) % 2) * 8; x <= area.right(); x += 16) {
            p.fillRect(QRect(x, y, 8, 8).intersected(area), QColor(235, 235, 235));
        }
    }
}

}  // namespace

QImage ContactSheet(const std::vector<Picture>& pictures) {
    std::vector<QImage> images;
    // Only make is called, so the sheet shows scale-1 versions.
    for (const auto& picture : pictures) images.push_back(picture.make());

    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    const QFontMetrics metrics(font);

    // Skyline packing in the catalogue's order: each picture (with its label
    // below) goes where it can sit highest, so the long wood strips leave no
    // large empty areas.
    // Each folder is its own section, begun below everything before it.
    std::vector<int> skyline(kSheetWidth, kGap);
    std::vector<QPoint> places;
    std::vector<std::pair<int, QString>> titles;
    int height = kGap;
    // Starts as "-" so that the first picture opens a section.
    QString section = "-";
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Files without a slash are top-level and are titled "textures".
        const QString folder = pictures[i].file.contains('/') ? pictures[i].file.section('/', 0, 0) : "textures";
        if (folder != section) {
            section = folder;
            titles.emplace_back(height, folder);
            height += kLabelHeight;
            // Raising the whole skyline to just below the title keeps the new section's pictures
            // from rising beside the previous section.
            std::fill(skyline.begin(), skyline.end(), height);
        }
        // Label width counts for at most 160 pixels, so a longer text cannot widen the slot and
        // may run past it.
        const int labelWidth = std::min(160, std::max(metrics.horizontalAdvance(pictures[i].file),
                                                      metrics.horizontalAdvance(pictures[i].label)));
        // w includes a trailing gap that separates the picture from its right neighbour.
        const int w = std::max(images[i].width(), labelWidth) + kGap;
        int bestX = kGap;
        int bestY = INT_MAX;
        // Candidates step by 4 pixels. Because the comparison is strict, the leftmost of equally
        // high spots wins.
        for (int x = kGap; x + w <= kSheetWidth; x += 4) {
            // The picture rests on the tallest skyline column under its span.
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + w);
            if (y < bestY) {
                bestY = y;
                bestX = x;
            }
        }
        places.emplace_back(bestX, bestY);
        // The new skyline covers the picture, its label band and a gap.
        const int bottom = bestY + images[i].height() + kLabelHeight + kGap;
        std::fill(skyline.begin() + bestX, skyline.begin() + bestX + w, bottom);
        height = std::max(height, bottom);
    }

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(48, 50, 56));
    QPainter p(&sheet);
    QFont titleFont = font;
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(255, 214, 90));
    // The text baseline sits 20 pixels below the top of the title band.
    for (const auto& [y, title] : titles) p.drawText(QPoint(kGap, y + 20), title);
    p.setFont(font);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QRect area(places[i], images[i].size());
        DrawChecker(p, area);
        p.drawImage(places[i], images[i]);
        p.setPen(QColor(235, 235, 235));
        // area.bottom() is the picture's last row, so the two baselines fall 13 and 25 pixels
        // below it, inside kLabelHeight.
        p.drawText(QPoint(area.left(), area.bottom() + 13), pictures[i].file);
        p.setPen(QColor(170, 175, 185));
        p.drawText(QPoint(area.left(), area.bottom() + 25), pictures[i].label);
    }
    return sheet;
}

}  // namespace quendle::art
