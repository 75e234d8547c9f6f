// render: a level as the play field shows it, into a PNG, without a window.

#include <QBuffer>
#include <QImage>
#include <charconv>
#include <filesystem>
#include <iostream>

#include "command_support.h"
#include "commands.h"
#include "level/level_loader.h"
#include "level/safe_file.h"
#include "pieces/background_sheet.h"
#include "pieces/picture_containers.h"
#include "pieces/play_field.h"
#include "store/data_paths.h"

namespace quendle::tool {

namespace {

// The default play field of the game's window.
constexpr int kDefaultWidth = 751;
constexpr int kDefaultHeight = 542;
// Upper bound for each side given with --size, for example 16384x16384.
constexpr int kMaxSide = 16384;
// Fixed seeds, so that a rendering can be compared with the previous one.
constexpr unsigned kTerrainSeed = 1;
constexpr unsigned kSpriteSeed = 1;

// Drawn with the other pictures by the build.
const char* const kBackgroundSheetFile = "pictures/main/background.png";

// Splits at the first 'x'. from_chars must consume each side entirely, and neither side may be
// empty. For example, "800x600" gives {800, 600}. "800x", "x600", "800X600" and "+800x600" are
// rejected. A side too large for int leaves w or h at 0, so it is rejected by w < 1.
QSize ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    int w = 0;
    int h = 0;
    const bool ok =
        x != std::string::npos &&
        std::from_chars(text.data(), text.data() + x, w).ptr == text.data() + x &&
        std::from_chars(text.data() + x + 1, text.data() + text.size(), h).ptr ==
            text.data() + text.size() &&
        x > 0 && x + 1 < text.size();
    if (!ok || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        throw UsageError{"--size must be WIDTHxHEIGHT, each 1 .. " + std::to_string(kMaxSide) +
                         ", not '" + text + "'"};
    return {w, h};
}

// The game's pictures: beside the tool in a build, or the installed ones.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    // /proc/self/exe exists on Linux. Where it cannot be read, the current directory is used as
    // the data folder. Otherwise FindGameData is given the folder of the executable.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : FindGameData(self.parent_path());
}

QImage LoadBackgroundSheet(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kBackgroundSheetFile;
    QImage sheet;
    // A missing or unreadable file, or an image that IsBackgroundSheet rejects, only produces a
    // warning. Rendering then continues with plain colours.
    if (sheet.load(QString::fromStdString(file.string())) && IsBackgroundSheet(sheet)) return sheet;
    std::cerr << "quendle-levels render: no background sheet '" << file.string()
              << "', using plain colours\n";
    return MakePlainBackgroundSheet();
}

}  // namespace

// Options may appear anywhere among FILE, LEVEL and OUT.png. Each option takes the next argument
// as its value even if it begins with "--", and a repeated option keeps its last value. --pictures
// sets the folder for both the piece pictures and the background sheet.
int Render(const Args& args) {
    std::vector<std::string> positional;
    QSize size(kDefaultWidth, kDefaultHeight);
    int background = 0;
    // Computed even when --pictures later replaces it.
    std::filesystem::path folder = ProgramFolder();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--size" || arg == "--background" || arg == "--pictures") {
            if (!hasValue) throw UsageError{arg + " needs a value"};
            const std::string& value = args[++i];
            if (arg == "--size") size = ParseSize(value);
            else if (arg == "--background") background = ParseInt(value, "--background");
            else folder = value;
        } else if (arg.starts_with("--")) {
            throw UsageError{"unknown option '" + arg + "'"};
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3) throw UsageError{"render takes FILE, LEVEL and OUT.png"};
    // Checked before the level is loaded, so a bad option fails without reading the file.
    if (background < 0 || background > 5) throw UsageError{"--background must be 0 .. 5"};
    const int level = ParseInt(positional[1], "LEVEL");

    Board board;
    // Fixed seeds mean the same level renders the same picture each run.
    LevelRandom levelRandom(kTerrainSeed);
    LoadLevel(board, ReadAnyLevelFile(positional[0]), level, levelRandom);
    LoadPiecePictures(folder);

    EngineSpriteRandom spriteRandom(kSpriteSeed);
    PlayField field(spriteRandom);
    field.SetBackgroundSheet(LoadBackgroundSheet(folder));
    field.SetBackgroundIndex(background);
    // The field is set up for this board at the requested size and then painted. Canvas() is read
    // only after both steps.
    field.SetUpBoard(board, size);
    field.FormPaint(board);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so OUT.png is written only when encoding succeeded.
    if (!field.Canvas().save(&buffer, "PNG")) throw std::runtime_error("Cannot make the picture");
    WriteFileSafely(positional[2], std::string_view(png.constData(), static_cast<std::size_t>(png.size())),
                    positional[0]);
    return 0;
}

}  // namespace quendle::tool
