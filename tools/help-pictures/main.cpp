// quendle-help-pictures: draws the pictures of the pieces for the help pages.
//
//     quendle-help-pictures GAME_FOLDER OUT_FOLDER
//
// Each scene is a few panels of a small board (before and after a move),
// painted by the play field from the game's own pictures in GAME_FOLDER, so
// the help shows the pieces exactly as the game does.

#include <QBuffer>
#include <QImage>
#include <QString>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "level/safe_file.h"
#include "pieces/background_sheet.h"
#include "pieces/picture_containers.h"
#include "scene.h"
#include "scene_drawing.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quendle-help-pictures GAME_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path game = argv[1];
    const std::filesystem::path folder = argv[2];
    QImage sheet;
    const std::filesystem::path sheetFile = game / "pictures/main/background.png";
    if (!sheet.load(QString::fromStdString(sheetFile.string())) || !quendle::IsBackgroundSheet(sheet)) {
        std::fprintf(stderr, "quendle-help-pictures: no background sheet '%s'\n", sheetFile.c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    try {
        quendle::LoadPiecePictures(game);
        for (const quendle::helppictures::Scene& scene : quendle::helppictures::HelpScenes()) {
            const auto path = folder / scene.file;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!quendle::helppictures::DrawScene(scene, sheet).save(&buffer, "PNG")) {
                std::fprintf(stderr, "quendle-help-pictures: cannot draw %s\n", path.c_str());
                return 1;
            }
            quendle::WriteFileSafely(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quendle-help-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
