// quendle-art run as a process, as the build runs it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quendle::test {
namespace {

// Status -1 stands for a run that crashed or did not finish in time; err holds what the tool wrote
// to standard error.
struct ArtRun {
    int status = -1;
    QString err;
};

// Starts the tool with Qt's offscreen platform unless the environment already names one, so no
// display is needed. It waits at most 300000 ms (five minutes); a run that does not finish in that
// time gives the default ArtRun (status -1, empty err), and a crash gives -1 with its error text.
ArtRun RunArt(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QUENDLE_ART_TOOL, args);
    if (!process.waitForFinished(300000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened reads as empty bytes, so a picture missing from the new run shows
// up in the isEmpty check rather than in a failed open.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Draws every picture into a fresh temporary folder, then compares each file of the build's
// pictures folder byte for byte with the file at the same relative path. The count check keeps an
// empty or missing build folder from passing with no comparison made.
TEST(ArtTool, DrawsTheSamePicturesOnEveryRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(RunArt({dir.path()}).status, 0);

    const QString built = QUENDLE_PICTURES_DIR;
    int compared = 0;
    QDirIterator it(built, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(built).relativeFilePath(path);
        const QByteArray again = Contents(dir.filePath(relative));
        EXPECT_FALSE(again.isEmpty()) << relative.toStdString() << " not drawn again";
        EXPECT_TRUE(again == Contents(path)) << relative.toStdString() << " differs between runs";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(ArtTool, WritesAContactSheetLargeEnoughForEveryPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sheet = dir.filePath("sheet.png");
    ASSERT_EQ(RunArt({"--contact-sheet", sheet}).status, 0);
    const QImage image(sheet);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 1000);    // the longest wood strip
    EXPECT_GE(image.height(), 1000);   // the tallest wood strip
}

// The four lists are no argument, an unknown flag, two folders, and --contact-sheet without its
// file; each must end with a nonzero status and a usage text.
TEST(ArtTool, RefusesUnknownArgumentsWithItsUsage) {
    for (const QStringList& args : {QStringList{}, QStringList{"--bogus"}, QStringList{"a", "b"},
                                    QStringList{"--contact-sheet"}}) {
        const ArtRun run = RunArt(args);
        EXPECT_NE(run.status, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage:")) << args.join(' ').toStdString();
    }
}

// A plain file stands where a folder would have to be made, so the tool cannot create
// blocker/pictures; it must fail and say so with "cannot".
TEST(ArtTool, ReportsAFolderItCannotWriteTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString blocker = dir.filePath("file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ArtRun run = RunArt({blocker + "/pictures"});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.err.contains("cannot")) << run.err.toStdString();
}

}  // namespace
}  // namespace quendle::test
