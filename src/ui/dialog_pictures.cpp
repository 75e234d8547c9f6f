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

}  // namespace quendle
