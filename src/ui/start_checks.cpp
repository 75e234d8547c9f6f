/*
 * Start-up checks that turn a missing or broken level file or piece picture into a message in both
 * languages instead of an exception.
 */
#include "ui/start_checks.h"

#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/level_file.h"
#include "pieces/picture_containers.h"
#include "ui/text_codec.h"

namespace quendle {
namespace {

// German line, English line, a blank line, then the detail.
QString Problem(const char* german, const char* english, const QString& detail) {
    return QString::fromUtf8(german) + "\n" + QString::fromUtf8(english) + "\n\n" + detail;
}

}  // namespace

LevelFileCheck CheckLevelFile(const std::filesystem::path& programFolder) {
    LevelFileCheck check;
    const std::filesystem::path file = programFolder / "qndl.dat";
    try {
        TChiffre cipher;
        cipher.Init("", kLevelFileKey);
        auto read = std::make_shared<const LevelFile>(ReadLevelFile(file, cipher));
        check.levelCount = CountLevels(*read);
        // An empty file takes the same way as an unreadable one, so the player sees one kind of
        // message.
        if (check.levelCount == 0) throw LevelError(file.string() + ": the file holds no level");
        // file is set only when every step has succeeded; on a problem it stays empty.
        check.file = std::move(read);
    } catch (const LevelError& e) {
        check.problem = Problem("Die Stufendatei kann nicht gelesen werden.", "The level file cannot be read.",
                                FromWindows1252(e.what()));
    }
    return check;
}

std::optional<QString> CheckPiecePictures(const std::filesystem::path& programFolder) {
    try {
        // The pictures themselves are not kept here; only whether they load.
        LoadPiecePictures(programFolder);
    } catch (const PictureError& e) {
        return Problem("Die Bilder des Spiels fehlen.", "The game's pictures are missing.", e.what());
    }
    return std::nullopt;
}

}  // namespace quendle
