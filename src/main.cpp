// Quendle: starts the game from the folder it lies in.

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string_view>

#include "media/late_audio_device.h"
#include "media/sdl_audio_device.h"
#include "pieces/pictures_ahead.h"
#include "pieces/side_thread.h"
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

void NameTheGame() {
    QCoreApplication::setApplicationName("Quendle");
    QCoreApplication::setOrganizationName("Mossvane");
    QCoreApplication::setApplicationVersion(QUENDLE_VERSION);
}

// The folder of the running program, read before Qt can tell it; empty
// when the system does not say.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}

// --help, --version and an option the game does not know end here, with the
// answer or the reason on the terminal; otherwise the file of levels to play,
// if one is named.
QString ReadCommandLine(const QCoreApplication& app) {
    QCommandLineParser options;
    options.setApplicationDescription("A box-pushing puzzle game.");
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument("file", "A collection of levels to play (.xsb, .sok, .txt).", "[file]");
    options.process(app);
    const QStringList files = options.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "quendle: one file of levels at most, not %d\n", static_cast<int>(files.size()));
        std::exit(2);
    }
    return files.isEmpty() ? QString() : files.first();
}

// Whether the command line only asks for an answer on the terminal, which
// needs no display.
bool OnlyAsksForAnAnswer(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (OnlyAsksForAnAnswer(argc, argv)) {
        const QCoreApplication answering(argc, argv);
        NameTheGame();
        ReadCommandLine(answering);  // answers and ends
    }
    // Reading the font configuration and the level file needs nothing of Qt:
    // both start at once, beside Qt's own start.
    auto fontConfiguration = std::async(std::launch::async, [] { FcInit(); });
    const std::filesystem::path checkedFolder = quendle::FindGameData(ProgramFolder());
    auto levelCheck =
        std::async(std::launch::async, [checkedFolder] { return quendle::CheckLevelFile(checkedFolder); });
    QApplication app(argc, argv);
    quendle::AvoidLaunchingASessionBus();
    NameTheGame();
    // Docks group the window with the game's desktop entry.
    QGuiApplication::setDesktopFileName("org.mossvane.quendle");
    // Qt's own options (-platform, -style …) were taken by QApplication.
    const QString collectionFile = ReadCommandLine(app);
    const quendle::DataFolders folders =
        quendle::LocateDataFolders(QApplication::applicationDirPath().toStdString(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    const QString folder = QString::fromStdString(folders.gameData.string());
    QFont hintFont("Arial");
    hintFont.setStyleHint(QFont::SansSerif);
    hintFont.setPixelSize(13);
    QToolTip::setFont(hintFont);
    const std::filesystem::path programFolder = folder.toStdString();

    // Decoding and the game's font go to a second thread while this one
    // makes the window; the window waits only for what it needs.
    quendle::SideThread side;
    auto fontAdded = side.Post([&fontConfiguration, folder] {
        fontConfiguration.wait();
        QFontDatabase::addApplicationFont(folder + "/qndl.ttf");
    });
    quendle::PicturesAhead picturesAhead(side);
    picturesAhead.Install();
    quendle::DialogPictures pictures;
    pictures.LoadFrom(folder + "/pictures", app.devicePixelRatio());
    pictures.DecodeAhead("main/background");

    const quendle::LevelFileCheck levels =
        checkedFolder == folders.gameData ? levelCheck.get() : quendle::CheckLevelFile(programFolder);
    if (levels.problem) return FailToStart(*levels.problem);
    if (const auto problem = quendle::CheckPiecePictures(programFolder)) return FailToStart(*problem);
    // Every text of the window is in the game's font.
    fontAdded.get();

    // The sound device opens after the first paint (opening it can take longer
    // than drawing the window, and nobody hears the first tenth of a second).
    // A machine without sound plays silently; the reason goes to the terminal.
    quendle::LateAudioDevice audio;
    std::unique_ptr<quendle::SdlAudioDevice> sound;

    std::unique_ptr<QSettings> store(quendle::OpenUserSettings());
    quendle::TMainForm window(folder, *store, levels.levelCount, pictures, &audio,
                              QString::fromStdString(folders.saves.string()));
    window.UseLevelFileAsRead(levels.file);
    // quendle FILE: start with that collection of levels.
    if (!collectionFile.isEmpty()) window.OpenCollection(collectionFile);
    // Logout, kill and Ctrl+C end the game as closing it does, without questions.
    quendle::QuitSignals quitSignals;
    if (!quitSignals.Problem().isEmpty()) qWarning("%s", qPrintable(quitSignals.Problem()));
    // A signal may come while a dialog runs its own loop, even before the
    // main loop has started (the language question at the first start). Ending
    // only the loops that run then would leave a closed window behind, waiting
    // in the next dialog or main loop: from now on every loop ends at once.
    QTimer endEveryLoop;
    QObject::connect(&endEveryLoop, &QTimer::timeout, [] { QApplication::exit(0); });
    QObject::connect(&quitSignals, &quendle::QuitSignals::Received, &window, [&window, &endEveryLoop] {
        window.EndWithoutQuestions();
        window.close();
        QApplication::exit(0);
        endEveryLoop.start(0);
    });
    quendle::AfterFirstPaint(window, [&audio, &sound, &picturesAhead, &pictures] {
        // Whatever the first paint did not need is not kept.
        picturesAhead.Uninstall();
        picturesAhead.DropTheRest();
        // The icon only reaches the window manager's frame and task list.
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(pictures.Get("icon/quendle-256"))));
        sound = std::make_unique<quendle::SdlAudioDevice>();
        if (!sound->Problem().empty()) qWarning("%s", sound->Problem().c_str());
        for (const std::string& problem : audio.Attach(*sound)) qWarning("%s", problem.c_str());
    });
    window.show();
    return QApplication::exec();
}
