// Quendle: starts the game from the folder it lies in.

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QSettings>
#include <QToolTip>
#include <memory>

#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/level_file.h"
#include "media/sdl_audio_device.h"
#include "pieces/picture_containers.h"
#include "store/settings.h"
#include "ui/dialog_pictures.h"
#include "ui/main_form.h"
#include "ui/text_codec.h"

namespace {

// A start-up that cannot go on: said in both languages, then a clean exit.
int FailToStart(const QString& german, const QString& english, const QString& detail) {
    QMessageBox::critical(nullptr, "Quendle", german + "\n" + english + "\n\n" + detail);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quendle");
    QApplication::setOrganizationName("Mossvane");
    const QString folder = QApplication::applicationDirPath();
    QFont hintFont("Arial");
    hintFont.setStyleHint(QFont::SansSerif);
    hintFont.setPixelSize(13);
    QToolTip::setFont(hintFont);
    const std::filesystem::path programFolder = folder.toStdString();

    int levelCount = 0;
    try {
        quendle::TChiffre cipher;
        cipher.Init("", quendle::kLevelFileKey);
        levelCount = quendle::CountLevels(quendle::ReadLevelFile(programFolder / "qndl.dat", cipher));
        if (levelCount == 0)
            throw quendle::LevelError((programFolder / "qndl.dat").string() + ": the file holds no level");
    } catch (const quendle::LevelError& e) {
        return FailToStart("Die Stufendatei kann nicht gelesen werden.", "The level file cannot be read.",
                           quendle::FromWindows1252(e.what()));
    }

    try {
        quendle::LoadPiecePictures(programFolder);
    } catch (const quendle::PictureError& e) {
        return FailToStart("Die Bilder des Spiels fehlen.", "The game's pictures are missing.", e.what());
    }
    quendle::DialogPictures pictures;
    pictures.LoadFrom(folder + "/pictures");
    QFontDatabase::addApplicationFont(folder + "/qndl.ttf");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(pictures.Get("icon/quendle-256"))));

    // A machine without sound plays silently; the reason goes to the terminal.
    quendle::SdlAudioDevice audio;
    if (!audio.Problem().empty()) qWarning("%s", audio.Problem().c_str());

    std::unique_ptr<QSettings> store(quendle::OpenUserSettings());
    quendle::TMainForm window(folder, *store, levelCount, pictures, &audio);
    window.show();
    return QApplication::exec();
}
