// Quendle: starts the game from the folder it lies in.

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QSettings>
#include <QToolTip>
#include <cstdio>
#include <memory>

#include "media/sdl_audio_device.h"
#include "store/settings.h"
#include "ui/dialog_pictures.h"
#include "ui/main_form.h"
#include "ui/start_checks.h"

namespace {

// A start-up that cannot go on: told on the terminal and in a message box.
int FailToStart(const QString& problem) {
    std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, "Quendle", problem);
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

    const quendle::LevelFileCheck levels = quendle::CheckLevelFile(programFolder);
    if (levels.problem) return FailToStart(*levels.problem);
    if (const auto problem = quendle::CheckPiecePictures(programFolder)) return FailToStart(*problem);

    quendle::DialogPictures pictures;
    pictures.LoadFrom(folder + "/pictures");
    QFontDatabase::addApplicationFont(folder + "/qndl.ttf");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(pictures.Get("icon/quendle-256"))));

    // A machine without sound plays silently; the reason goes to the terminal.
    quendle::SdlAudioDevice audio;
    if (!audio.Problem().empty()) qWarning("%s", audio.Problem().c_str());

    std::unique_ptr<QSettings> store(quendle::OpenUserSettings());
    quendle::TMainForm window(folder, *store, levels.levelCount, pictures, &audio);
    // quendle FILE: start with that collection of levels.
    if (const QStringList args = QApplication::arguments(); args.size() > 1) window.OpenCollection(args[1]);
    window.show();
    return QApplication::exec();
}
