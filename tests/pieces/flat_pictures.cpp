/*
 * Makes pictures of one flat colour and installs them into the chest, destination and pyramid
 * containers at the sizes the sprites crop from, so that every sprite pixel can be predicted. Each
 * picture's place in its list is its index in the container.
 */
#include "flat_pictures.h"

#include "pieces/picture_containers.h"

namespace quendle::test {

// Each stone texture gets its own red and blue; texture 4 gives (180, 90, 100).
QRgb PyramidColour(int texture) { return qRgb(100 + 20 * texture, 90, 60 + 10 * texture); }

QImage FlatPicture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

void InstallFlatPictures() {
    TChestData::Instance().Install({FlatPicture(960, 70, kBarWood), FlatPicture(70, 960, kPlankWood),
                                    FlatPicture(1000, 70, kBlockAlong),
                                    FlatPicture(70, 1000, kBlockAcross), FlatPicture(90, 70, kMark)});
    TDestData::Instance().Install(
        {FlatPicture(200, 200, kWater), FlatPicture(90, 90, kOrange), FlatPicture(414, 334, kMetal)});
    // One size per pyramid texture; the containers' loader expects texture 2 at 250 x 205.
    const int sizes[6][2] = {{250, 167}, {200, 150}, {250, 205}, {250, 167}, {200, 150}, {200, 150}};
    std::vector<QImage> pyramids;
    for (int i = 0; i < 6; ++i) pyramids.push_back(FlatPicture(sizes[i][0], sizes[i][1], PyramidColour(i)));
    TPyraData::Instance().Install(std::move(pyramids));
}

QImage CanvasOf(int width, int height, QRgb colour) { return FlatPicture(width, height, colour); }

}  // namespace quendle::test
