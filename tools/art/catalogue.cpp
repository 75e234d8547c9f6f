/*
 * Builds the list of every picture the art tool writes, pairing each file path and contact-sheet
 * label with closures that draw it at scale 1 and, for most entries, at scale 2. Textures, the
 * background sheet and the level arrows come first. Each button table is then expanded by AddFaces
 * into three face files, followed by the dialog pictures and icons at six sizes. The closures
 * capture colours, function pointers and sizes by value, so nothing in them refers back to loop
 * variables. The vector's order is the contact sheet's order, and entries sharing a leading folder
 * stay together, so each folder forms one section.
 */
#include "catalogue.h"

#include <utility>

#include "backgrounds.h"
#include "dialog_pictures.h"
#include "faces.h"
#include "pictograms.h"
#include "textures.h"

namespace quendle::art {

namespace {

// One button: the stem of its file names, the body colour of its face, and a function that builds
// the pictogram path drawn on it.
struct Button {
    const char* name;
    QColor colour;
    QPainterPath (*pictogram)();
};

// Tool-bar game buttons, in the order of the main window's picture list.
const Button kGameButtons[] = {
    {"new", QColor(58, 156, 74), pictogram::NewGame},      {"load", QColor(46, 112, 196), pictogram::LoadGame},
    {"restart", QColor(226, 122, 34), pictogram::Restart}, {"next", QColor(26, 150, 156), pictogram::NextLevel},
    {"undo", QColor(198, 146, 20), pictogram::Undo},       {"film", QColor(136, 78, 186), pictogram::Film},
};

// Buttons shared by the dialogs and the right end of the tool bar.
const Button kSharedButtons[] = {
    {"ok", QColor(52, 164, 66), pictogram::Tick},         {"cancel", QColor(204, 48, 44), pictogram::Cross},
    {"options", QColor(70, 86, 150), pictogram::Options}, {"info", QColor(40, 132, 206), pictogram::Info},
    {"help", QColor(30, 150, 120), pictogram::Help},      {"exit", QColor(190, 44, 60), pictogram::Exit},
};

// Buttons added to the tool bar beside the right-hand ones.
const Button kExtraButtons[] = {
    {"hint", QColor(206, 160, 24), pictogram::Hint},
    {"collections", QColor(150, 96, 52), pictogram::Collections},
};

// The four rows of the options dialog.
const Button kOptionButtons[] = {
    {"language", QColor(72, 92, 190), pictogram::Language},
    {"sound", QColor(214, 110, 36), pictogram::Sound},
    {"music", QColor(160, 66, 160), pictogram::Music},
    {"background", QColor(48, 146, 80), pictogram::Background},
};

// Appends three pictures for one button: at rest, hot and disabled, each with a scale-2 version.
// For example, "ok" gives buttons/ok-1.png, buttons/ok-2.png and buttons/ok-disabled.png.
void AddFaces(std::vector<Picture>& pictures, const Button& b) {
    const QString stem = QString("buttons/%1").arg(b.name);
    const QColor colour = b.colour;
    // The lambdas below copy colour, pictogram and state with [=], so each closure owns its
    // values.
    const auto pictogram = b.pictogram;
    // faces and labels are parallel arrays read at the same index and must keep the length 3 that
    // the loop uses.
    const std::pair<const char*, FaceState> faces[] = {
        {"-1.png", FaceState::Rest}, {"-2.png", FaceState::Hot}, {"-disabled.png", FaceState::Disabled}};
    const char* labels[] = {"at rest", "under the mouse", "disabled"};
    for (int i = 0; i < 3; ++i) {
        const FaceState state = faces[i].second;
        // Only the function pointer is captured, so the pictogram path is built again on every
        // call to make or makeSharp.
        pictures.push_back({stem + faces[i].first, QString("%1, %2").arg(b.name, labels[i]),
                            [=] { return ButtonFace(colour, pictogram(), state); },
                            [=] { return ButtonFace(colour, pictogram(), state, 2); }});
    }
}

// A picture whose 2x version is the same drawing at scale 2.
Picture Scaled(const QString& file, const QString& label, std::function<QImage(int)> draw) {
    // make draws at scale 1 and makeSharp at scale 2, and both hold their own copy of draw.
    return {file, label, [=] { return draw(1); }, [=] { return draw(2); }};
}

}  // namespace

QString SharpFileName(const QString& file) {
    QString sharp = file;
    return sharp.insert(sharp.lastIndexOf('.'), "@2x");
}

// The textures and the background sheet give only make, so their makeSharp stays empty and they
// get no @2x file.
std::vector<Picture> Catalogue() {
    std::vector<Picture> pictures{
        {"chest0.png", "light wood, grain along x", LightWoodAlongX},
        {"chest1.png", "light wood, grain along y", LightWoodAlongY},
        {"chest2.png", "red wood, grain along x", RedWoodAlongX},
        {"chest3.png", "red wood, grain along y", RedWoodAlongY},
        {"chest4.png", "destination mark", DestinationMark},
        {"dest0.png", "water", Water},
        {"dest1.png", "orange frame", OrangeFrame},
        {"dest2.png", "brushed metal", BrushedMetal},
        {"pyra0.png", "red granite", Granite},
        {"pyra1.png", "sandstone", Sandstone},
        {"pyra2.png", "malachite", Malachite},
        {"pyra3.png", "amber", Amber},
        {"pyra4.png", "black marble", BlackMarble},
        {"pyra5.png", "amethyst", Amethyst},
        {"main/background.png", "six backgrounds, light and dark", BackgroundSheet},
        Scaled("main/level-up-1.png", "level up", [](int s) { return LevelArrowFace(true, FaceState::Rest, s); }),
        Scaled("main/level-up-2.png", "level up, hot", [](int s) { return LevelArrowFace(true, FaceState::Hot, s); }),
        Scaled("main/level-down-1.png", "level down", [](int s) { return LevelArrowFace(false, FaceState::Rest, s); }),
        Scaled("main/level-down-2.png", "level down, hot",
               [](int s) { return LevelArrowFace(false, FaceState::Hot, s); }),
        Scaled("main/unsolved-up-1.png", "next unsolved", [](int s) { return UnsolvedFace(true, FaceState::Rest, s); }),
        Scaled("main/unsolved-up-2.png", "next unsolved, hot",
               [](int s) { return UnsolvedFace(true, FaceState::Hot, s); }),
        Scaled("main/unsolved-down-1.png", "previous unsolved",
               [](int s) { return UnsolvedFace(false, FaceState::Rest, s); }),
        Scaled("main/unsolved-down-2.png", "previous unsolved, hot",
               [](int s) { return UnsolvedFace(false, FaceState::Hot, s); }),
    };
    // Buttons are added in the order game, shared, option, extra, which is not the order the
    // tables are declared in. The 18 buttons give 54 pictures.
    for (const Button& b : kGameButtons) AddFaces(pictures, b);
    for (const Button& b : kSharedButtons) AddFaces(pictures, b);
    for (const Button& b : kOptionButtons) AddFaces(pictures, b);
    for (const Button& b : kExtraButtons) AddFaces(pictures, b);

    pictures.push_back(Scaled("dialog/panel.png", "outer panel", OuterPanel));
    pictures.push_back(Scaled("dialog/panel-inner.png", "inner panel", InnerPanel));
    pictures.push_back(Scaled("dialog/emblem.png", "emblem, fuchsia clear", Emblem));
    pictures.push_back(
        Scaled("dialog/flags-german-1.png", "German", [](int s) { return GermanFlagsFace(FaceState::Rest, s); }));
    pictures.push_back(
        Scaled("dialog/flags-german-2.png", "German, hot", [](int s) { return GermanFlagsFace(FaceState::Hot, s); }));
    pictures.push_back(Scaled("dialog/flags-german-disabled.png", "German, disabled",
                              [](int s) { return GermanFlagsFace(FaceState::Disabled, s); }));
    pictures.push_back(
        Scaled("dialog/flags-english-1.png", "English", [](int s) { return EnglishFlagsFace(FaceState::Rest, s); }));
    pictures.push_back(Scaled("dialog/flags-english-2.png", "English, hot",
                              [](int s) { return EnglishFlagsFace(FaceState::Hot, s); }));
    pictures.push_back(Scaled("dialog/flags-english-disabled.png", "English, disabled",
                              [](int s) { return EnglishFlagsFace(FaceState::Disabled, s); }));

    // Each icon is drawn at its own pixel size rather than scaled from one image, and none has a
    // @2x version.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        pictures.push_back(
            {QString("icon/quendle-%1.png").arg(size), QString("icon %1").arg(size), [size] { return AppIcon(size); }});
    }
    return pictures;
}

}  // namespace quendle::art
