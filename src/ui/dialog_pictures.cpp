#include "ui/dialog_pictures.h"

#include <QDir>
#include <QDirIterator>

#include "pieces/pictures_ahead.h"

namespace quendle {

namespace {

const QString kSharpSuffix = "@2x";

// The double-size picture beside `path`, or a null image when there is none
// or it is not exactly twice the plain picture (a stray file never stretches
// a face).
QImage SharpPicture(const QString& path, QSize plainSize) {
    QString sharpPath = path;
    sharpPath.insert(sharpPath.size() - 4, kSharpSuffix);
    QImage sharp(sharpPath);
    if (sharp.isNull() || sharp.size() != plainSize * 2) return QImage();
    sharp.setDevicePixelRatio(2.0);
    return sharp;
}

}  // namespace

void DialogPictures::LoadFrom(const QString& folder, qreal screenRatio) {
    sharp_ = screenRatio > 1.0;
    const QDir root(folder);
    QDirIterator it(folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString name = root.relativeFilePath(path);
        name.chop(4);
        if (name.endsWith(kSharpSuffix)) continue;  // taken with its plain picture
        pictures_.remove(name);
        files_.insert(name, path);
    }
}

QImage DialogPictures::Get(const QString& name) const {
    const auto decoded = pictures_.constFind(name);
    if (decoded != pictures_.constEnd()) return *decoded;
    const auto file = files_.constFind(name);
    if (file == files_.constEnd()) return {};
    // A file that cannot be read is remembered as a null picture: read once.
    QImage picture = DecodePicture(*file);
    if (sharp_ && !picture.isNull()) {
        if (QImage sharp = SharpPicture(*file, picture.size()); !sharp.isNull()) picture = sharp;
    }
    pictures_.insert(name, picture);
    return picture;
}

void DialogPictures::DecodeAhead(const QString& name) const {
    if (pictures_.contains(name)) return;
    const auto file = files_.constFind(name);
    if (file != files_.constEnd()) DecodePictureAhead(*file);
}

QImage DialogPictures::GetWithClearColour(const QString& name, QRgb clear) const {
    QImage picture = Get(name).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == (clear & 0xFFFFFFu)) line[x] = 0;
    }
    return picture;
}

void DialogPictures::PaintTiled(QPainter& painter, const QRect& area, const QString& name,
                                const QColor& fallback) const {
    const QImage tile = Get(name);
    if (tile.isNull()) {
        painter.fillRect(area, fallback);
        return;
    }
    // A double-size tile covers the same logical space as the plain one.
    const QSize step = tile.deviceIndependentSize().toSize();
    painter.save();
    painter.setClipRect(area);
    for (int y = area.top(); y <= area.bottom(); y += step.height())
        for (int x = area.left(); x <= area.right(); x += step.width()) painter.drawImage(x, y, tile);
    painter.restore();
}

}  // namespace quendle
