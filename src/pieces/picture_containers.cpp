#include "pieces/picture_containers.h"

#include <utility>

namespace quendle {

namespace {

QImage AsRgb32(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}  // namespace

std::filesystem::path PictureContainer::FileOf(int i) const {
    return std::filesystem::path("pictures") / (stem_ + std::to_string(i) + ".png");
}

void PictureContainer::Load(const std::filesystem::path& programFolder) {
    std::vector<QImage> pictures;
    for (int i = 0; i < static_cast<int>(expected_.size()); ++i) {
        const std::filesystem::path file = programFolder / FileOf(i);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            throw PictureError("Missing picture file '" + file.string() + "'");
        QImage picture;
        if (!picture.load(QString::fromStdString(file.string())))
            throw PictureError("Cannot read the picture file '" + file.string() + "'");
        if (picture.size() != expected_[i])
            throw PictureError("The picture file '" + file.string() + "' is " +
                               SizeText(picture.size()) + " pixels, expected " +
                               SizeText(expected_[i]));
        pictures.push_back(AsRgb32(picture));
    }
    bmps = std::move(pictures);
}

void PictureContainer::Install(std::vector<QImage> pictures) {
    for (QImage& picture : pictures) picture = AsRgb32(picture);
    bmps = std::move(pictures);
}

const QImage& PictureContainer::Picture(int i) const {
    static const QImage none;
    return i >= 0 && i < Count() ? bmps[i] : none;
}

TChestData::TChestData()
    : PictureContainer("chest", {{960, 70}, {70, 960}, {1000, 70}, {70, 1000}, {90, 70}}) {}

TDestData::TDestData() : PictureContainer("dest", {{200, 200}, {90, 90}, {414, 334}}) {}

TPyraData::TPyraData()
    : PictureContainer("pyra",
                       {{250, 167}, {200, 150}, {250, 205}, {250, 167}, {200, 150}, {200, 150}}) {}

TChestData& TChestData::Instance() {
    static TChestData data;
    return data;
}

TDestData& TDestData::Instance() {
    static TDestData data;
    return data;
}

TPyraData& TPyraData::Instance() {
    static TPyraData data;
    return data;
}

void LoadPiecePictures(const std::filesystem::path& programFolder) {
    TChestData::Instance().Load(programFolder);
    TDestData::Instance().Load(programFolder);
    TPyraData::Instance().Load(programFolder);
}

}  // namespace quendle
