/*
 * Turns the text of a collection into plain level lines that LoadLevel reads. Binary text is
 * refused first. The text is then tried as a Sokoban file, then as the game's plain text (blank
 * and ';' lines dropped), and then as the packed file with every line deciphered. The first form
 * that yields levels, or whose first level loads, is kept. Levels that fail are listed in skipped,
 * the count is capped at the selector's limit, and the title comes from a "Title:" line or from
 * the file's stem.
 */
#include "level/level_collection.h"

#include <algorithm>

#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/level_loader.h"
#include "level/xsb_format.h"

namespace quendle {
namespace {

// Text files hold line ends and tabs, but never other control bytes; a NUL
// or a run of them marks a binary file.
bool LooksBinary(std::string_view text) {
    std::size_t control = 0;
    for (const unsigned char ch : text) {
        if (ch == 0) return true;
        if (ch < 32 && ch != '\n' && ch != '\r' && ch != '\t' && ch != '\f') ++control;
    }
    // Stray control bytes are allowed up to one per hundred bytes plus one: a 1000-byte text with
    // up to 11 of them still counts as text, and 12 make it binary.
    return control > text.size() / 100 + 1;
}

std::string FileTitle(const std::string& name) {
    return std::filesystem::path(name).stem().string();
}

// "Title:" before the first level names the whole file.
std::string HeaderTitle(std::string_view text) {
    // The scan stops at the first line that starts with '#' once leading blanks are dropped, so
    // only the lines before the first map row can name the file.
    for (const std::string& raw : SplitLines(text)) {
        std::string_view line = raw;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.starts_with('#')) break;
        if (line.size() >= 6) {
            std::string head(line.substr(0, 6));
            std::transform(head.begin(), head.end(), head.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // The match ignores case, and blanks around the value are trimmed: "TITLE:  Easy \r"
            // gives "Easy".
            if (head == "title:") {
                line.remove_prefix(6);
                while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
                while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
                    line.remove_suffix(1);
                return std::string(line);
            }
        }
    }
    return {};
}

// In packed mode every line is deciphered and none is dropped. In plain mode blank and ';' lines
// are skipped. In both modes sourceLines keeps each kept line's 1-based place in the text, so load
// errors quote the right line.
LevelFile PlainLines(std::string_view text, const std::string& name, bool packed) {
    TChiffre cipher;
    // An empty alphabet selects the default one, and the key is the one the game's own level file
    // uses.
    cipher.Init("", kLevelFileKey);
    LevelFile file;
    file.name = name;
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = packed ? cipher.Decipher(lines[i]) : lines[i];
        if (!packed && (line.empty() || line[0] == ';')) continue;
        file.lines.push_back(std::move(line));
        file.sourceLines.push_back(static_cast<int>(i) + 1);
    }
    return file;
}

// The first level loads: then the file is of this kind.
bool FirstLevelLoads(const LevelFile& file) {
    // Only the first level is tried, so a later broken level is reported only when it is loaded.
    // Only LevelError is caught here.
    if (CountLevels(file) == 0) return false;
    try {
        Board board;
        LevelRandom random(1);
        LoadLevel(board, file, 1, random);
        return true;
    } catch (const LevelError&) {
        return false;
    }
}

// Each Sokoban level is converted on its own. One that throws LevelError is recorded with its
// number, title and first line, and the rest are kept. All plain lines of a level share that
// level's first source line for messages.
LevelCollection FromSokoban(std::string_view text, const std::string& name, const std::vector<XsbLevel>& levels) {
    LevelCollection collection;
    collection.kind = CollectionKind::Sokoban;
    collection.file.name = name;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        XsbLevel level = levels[i];
        // Naming an untitled level by its position ("Level 3") happens before conversion, so a
        // skip message names it too.
        if (level.title.empty()) level.title = "Level " + std::to_string(i + 1);
        try {
            const std::vector<std::string> plain = XsbToPlain(level);
            for (const std::string& line : plain) {
                collection.file.lines.push_back(line);
                collection.file.sourceLines.push_back(level.firstLine);
            }
            ++collection.levelCount;
        } catch (const LevelError& e) {
            collection.skipped.push_back("level " + std::to_string(i + 1) + " \"" + level.title + "\" (line " +
                                         std::to_string(level.firstLine) + "): " + e.what());
        }
    }
    // The error is thrown only when every level was skipped; a partial collection is returned with
    // its skip list.
    if (collection.levelCount == 0)
        throw LevelError("'" + name + "': none of its " + std::to_string(levels.size()) +
                         " levels fits the game's board");
    collection.title = HeaderTitle(text);
    return collection;
}

}  // namespace

LevelCollection CollectionFromText(std::string_view text, const std::string& name) {
    if (LooksBinary(text)) throw LevelError("'" + name + "' is not a text file of levels");
    LevelCollection collection;
    // The Sokoban parse goes first; the plain and packed forms are tried only when it finds no
    // level, and packed only when the plain lines do not load.
    if (const std::vector<XsbLevel> levels = ParseXsb(text); !levels.empty()) {
        collection = FromSokoban(text, name, levels);
    } else if (LevelFile plain = PlainLines(text, name, false); FirstLevelLoads(plain)) {
        collection.kind = CollectionKind::PlainText;
        collection.file = std::move(plain);
    } else if (LevelFile packed = PlainLines(text, name, true); FirstLevelLoads(packed)) {
        collection.kind = CollectionKind::Packed;
        collection.file = std::move(packed);
    } else {
        throw LevelError("'" + name + "' holds no level the game can read");
    }
    // Only the Sokoban path sets levelCount; the plain and packed kinds count their 'N' lines
    // here.
    if (collection.levelCount == 0) collection.levelCount = CountLevels(collection.file);
    // The level selector has three digits: later levels cannot be reached.
    if (collection.levelCount > kMaxCollectionLevels) {
        collection.skipped.push_back("levels " + std::to_string(kMaxCollectionLevels + 1) + " to " +
                                     std::to_string(collection.levelCount) + ": more than the " +
                                     std::to_string(kMaxCollectionLevels) + " levels a collection may have");
        collection.levelCount = kMaxCollectionLevels;
    }
    // The stem drops the directory and the extension: "levels/easy.sok" gives "easy".
    if (collection.title.empty()) collection.title = FileTitle(name);
    return collection;
}

LevelCollection ReadCollection(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form keeps a failed size query from throwing here; ReadWholeFile then reports
    // the file.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The limit is 16 MiB. The size in the message is rounded down to whole MB.
    if (!ec && size > kMaxCollectionBytes)
        throw LevelError("'" + path.string() + "' is too large for a collection of levels (" +
                         std::to_string(size / (1024 * 1024)) + " MB)");
    return CollectionFromText(ReadWholeFile(path), path.string());
}

}  // namespace quendle
