// Quendle: starts the game from the folder it lies in.

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QToolTip>
#include <cstdio>
#include <memory>

#include "media/late_audio_device.h"
#include "media/sdl_audio_device.h"
#include "store/data_paths.h"
#include "store/settings.h"
#include "ui/after_first_paint.h"
#include "ui/dialog_pictures.h"
#include "ui/main_form.h"
#include "ui/quit_signals.h"
#include "ui/session_bus_guard.h"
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
    quendle::AvoidLaunchingASessionBus();
    QApplication::setApplicationName("Quendle");
    QApplication::setOrganizationName("Mossvane");
    // Docks group the window with the game's desktop entry.
    QGuiApplication::setDesktopFileName("org.mossvane.quendle");
    const quendle::DataFolders folders =
        quendle::LocateDataFolders(QApplication::applicationDirPath().toStdString(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    const QString folder = QString::fromStdString(folders.gameData.string());
    QFont hintFont("Arial");
    hintFont.setStyleHint(QFont::SansSerif);
    hintFont.setPixelSize(13);
    QToolTip::setFont(hintFont);
    const std::filesystem::path programFolder = folder.toStdString();

    const quendle::LevelFileCheck levels = quendle::CheckLevelFile(programFolder);
    if (levels.problem) return FailToStart(*levels.problem);
    if (const auto problem = quendle::CheckPiecePictures(programFolder)) return FailToStart(*problem);

    quendle::DialogPictures pictures;
    pictures.LoadFrom(folder + "/pictures", app.devicePixelRatio());
    QFontDatabase::addApplicationFont(folder + "/qndl.ttf");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(pictures.Get("icon/quendle-256"))));

    // The sound device opens after the first paint (opening it can take longer
    // than drawing the window, and nobody hears the first tenth of a second).
    // A machine without sound plays silently; the reason goes to the terminal.
    quendle::LateAudioDevice audio;
    std::unique_ptr<quendle::SdlAudioDevice> sound;

    std::unique_ptr<QSettings> store(quendle::OpenUserSettings());
    quendle::TMainForm window(folder, *store, levels.levelCount, pictures, &audio,
                              QString::fromStdString(folders.saves.string()));
    // quendle FILE: start with that collection of levels.
    if (const QStringList args = QApplication::arguments(); args.size() > 1) window.OpenCollection(args[1]);
    // Logout, kill and Ctrl+C end the game as closing it does, without questions.
    quendle::QuitSignals quitSignals;
    if (!quitSignals.Problem().isEmpty()) qWarning("%s", qPrintable(quitSignals.Problem()));
    QObject::connect(&quitSignals, &quendle::QuitSignals::Received, &window, [&window] {
        window.EndWithoutQuestions();
        window.close();
        QApplication::exit(0);
    });
    quendle::AfterFirstPaint(window, [&audio, &sound] {
        sound = std::make_unique<quendle::SdlAudioDevice>();
        if (!sound->Problem().empty()) qWarning("%s", sound->Problem().c_str());
        for (const std::string& problem : audio.Attach(*sound)) qWarning("%s", problem.c_str());
    });
    window.show();
    return QApplication::exec();
}
