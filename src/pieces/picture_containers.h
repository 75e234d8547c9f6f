#pragma once
// The texture pictures the piece sprites are cut from. Each container is
// checked once at program start, before the main window, and lives for the
// whole run; a picture is decoded the first time a sprite asks for it (a level
// uses one pyramid texture of six, most levels neither water nor blocks).
// Tests install small pictures of their own instead.

#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quendle {

// A picture file is missing, unreadable or of the wrong size.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One ordered picture list, every picture held as 32-bit RGB. Used from the
// window's thread only (decoding on first use changes the list).
class PictureContainer {
public:
    // Finds `pictures/<stem>0.png`, `<stem>1.png`, ... in the program folder
    // and checks each file's header against its expected size; the pixels are
    // decoded when first asked for. Throws PictureError naming the file; on
    // failure the pictures held before stay.
    void Load(const std::filesystem::path& programFolder);
    // Replaces the pictures (any sizes); used by tests and tools.
    void Install(std::vector<QImage> pictures);

    int Count() const { return static_cast<int>(pictures_.size()); }
    // Picture i, or a null picture when there is none (or its file has gone
    // bad since the check: told once on the terminal).
    const QImage& Picture(int i) const;
    // Has picture i decoded on the side while the window is set up, when it
    // is not decoded yet and a decoder is installed.
    void DecodeAhead(int i) const;
    // The file of picture i relative to the program folder.
    std::filesystem::path FileOf(int i) const;
    const std::vector<QSize>& ExpectedSizes() const { return expected_; }

protected:
    PictureContainer(std::string stem, std::vector<QSize> expected)
        : stem_(std::move(stem)), expected_(std::move(expected)) {}

private:
    std::string stem_;
    std::vector<QSize> expected_;
    mutable std::vector<QImage> pictures_;  // decoded so far
    mutable std::vector<QString> files_;    // per picture: still to decode, or empty
};

// Crate woods and the destination mark: 0 light wood along x, 1 along y
// (boxes), 2 reddish wood along x, 3 along y (blocks), 4 the mark.
class TChestData : public PictureContainer {
public:
    static TChestData& Instance();

private:
    TChestData();
};

// Terrain: 0 water, 1 the orange destination frame, 2 brushed metal.
class TDestData : public PictureContainer {
public:
    static TDestData& Instance();

private:
    TDestData();
};

// Six pyramid textures; the level number picks one.
class TPyraData : public PictureContainer {
public:
    static TPyraData& Instance();

private:
    TPyraData();
};

// Loads all three containers in their order of creation.
void LoadPiecePictures(const std::filesystem::path& programFolder);

}  // namespace quendle
