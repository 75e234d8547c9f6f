// Every picture the game loads, with the file name it is saved under (relative
// to the pictures folder) and a short label for the contact sheet.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace quendle::art {

struct Picture {
    QString file;
    QString label;
    std::function<QImage()> make;
    // The same picture drawn at twice the pixels, saved beside it as
    // "name@2x.png"; empty for pictures that have no such version.
    std::function<QImage()> makeSharp = {};
};

// "buttons/ok-1.png" -> "buttons/ok-1@2x.png"
QString SharpFileName(const QString& file);

std::vector<Picture> Catalogue();

}  // namespace quendle::art
