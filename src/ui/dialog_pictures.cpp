#include "ui/dialog_pictures.h"

#include <QDir>
#include <QDirIterator>

namespace quendle {

void DialogPictures::LoadFrom(const QString& folder) {
    const QDir root(folder);
    QDirIterator it(folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString name = root.relativeFilePath(path);
        name.chop(4);
        QImage picture(path);
        if (!picture.isNull()) pictures_.insert(name, picture);
    }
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

}  // namespace quendle
