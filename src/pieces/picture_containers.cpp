/*
 * Holds each texture list in two stages. Load checks every file's presence and header size without
 * decoding, and leaves one pending file name per picture. Picture decodes a pending file on its
 * first request, through the decoder ahead when that has it, and then forgets the name. Install
 * fills the list with decoded pictures and no pending names. The three containers are
 * function-local statics made on first use.
 */
#include "pieces/picture_containers.h"

#include <QImageReader>
#include <cstdio>
#include <utility>

#include "pieces/pictures_ahead.h"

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
    std::vector<QString> files;
    for (int i = 0; i < static_cast<int>(expected_.size()); ++i) {
        const std::filesystem::path file = programFolder / FileOf(i);
        std::error_code ec;
        // Any file system error counts as a missing file.
        if (!std::filesystem::is_regular_file(file, ec))
            throw PictureError("Missing picture file '" + file.string() + "'");
        const QString name = QString::fromStdString(file.string());
        QImageReader reader(name);
        // Only the header is read here; an unreadable file leaves the size invalid.
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid()) throw PictureError("Cannot read the picture file '" + file.string() + "'");
        if (size != expected_[i])
            throw PictureError("The picture file '" + file.string() + "' is " + SizeText(size) + " pixels, expected " +
                               SizeText(expected_[i]));
        files.push_back(name);
    }
    // The count becomes the expected count, and all pictures stay null until decoded.
    pictures_.assign(files.size(), QImage());
    files_ = std::move(files);
}

void PictureContainer::Install(std::vector<QImage> pictures) {
    for (QImage& picture : pictures) picture = AsRgb32(picture);
    pictures_ = std::move(pictures);
    files_.clear();
}

const QImage& PictureContainer::Picture(int i) const {
    static const QImage none;
    if (i < 0 || i >= Count()) return none;
    const auto at = static_cast<std::size_t>(i);
    // Empty names, after Install or a first decode, make this a plain lookup.
    if (at < files_.size() && !files_[at].isEmpty()) {
        const QImage picture = DecodePicture(files_[at]);
        if (!picture.isNull() && picture.size() == expected_[at])
            pictures_[at] = AsRgb32(picture);
        else
            std::fprintf(stderr, "Cannot read the picture file '%s'\n", qPrintable(files_[at]));
        // The name is cleared on failure too, so a bad file is reported once and later calls
        // return the null picture set by Load.
        files_[at].clear();
    }
    return pictures_[at];
}

void PictureContainer::DecodeAhead(int i) const {
    const auto at = static_cast<std::size_t>(i);
    if (i >= 0 && at < files_.size() && !files_[at].isEmpty()) DecodePictureAhead(files_[at]);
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

// A throw stops here: the containers before it stay loaded, and those after it stay as they were.
void LoadPiecePictures(const std::filesystem::path& programFolder) {
    TChestData::Instance().Load(programFolder);
    TDestData::Instance().Load(programFolder);
    TPyraData::Instance().Load(programFolder);
}

}  // namespace quendle
