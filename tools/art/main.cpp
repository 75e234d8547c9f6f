// quendle-art: draws every picture of the game from code, so that the game's
// look is made here and reproducible from the repository.
//
//   quendle-art OUTDIR                  write all pictures below OUTDIR
//   quendle-art --contact-sheet OUT.png one overview picture of them all

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdlib>
#include <iostream>

#include "catalogue.h"
#include "contact_sheet.h"
#include "level/safe_file.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: quendle-art OUTDIR\n"
           "       quendle-art --contact-sheet OUT.png\n"
           "Draws the game's pictures into OUTDIR, or one overview picture of all of them.\n";
}

bool Save(QImage image, const QString& path) {
    // Qt takes the resolution from the screen when there is one; a fixed
    // value keeps the files the same wherever they are drawn.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::cerr << "quendle-art: cannot create the folder for " << path.toStdString() << "\n";
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        std::cerr << "quendle-art: cannot draw " << path.toStdString() << ": " << writer.errorString().toStdString()
                  << "\n";
        return false;
    }
    try {
        quendle::WriteFileSafely(path.toStdString(),
                                 std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    } catch (const quendle::FileError& e) {
        std::cerr << "quendle-art: " << e.what() << "\n";
        return false;
    }
    return true;
}

int WriteAll(const QString& folder) {
    for (const auto& picture : quendle::art::Catalogue()) {
        if (!Save(picture.make(), QDir(folder).filePath(picture.file))) return EXIT_FAILURE;
        if (picture.makeSharp &&
            !Save(picture.makeSharp(), QDir(folder).filePath(quendle::art::SharpFileName(picture.file))))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        PrintUsage(std::cout);
        return EXIT_SUCCESS;
    }
    if (args.size() == 1 && !args[0].startsWith("-")) return WriteAll(args[0]);
    if (args.size() == 2 && args[0] == "--contact-sheet") {
        // Only the sheet's labels need fonts, and fonts need a platform;
        // none of this ever opens a window.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return Save(quendle::art::ContactSheet(quendle::art::Catalogue()), args[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    PrintUsage(std::cerr);
    return EXIT_FAILURE;
}
