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
};

std::vector<Picture> Catalogue();

}  // namespace quendle::art
