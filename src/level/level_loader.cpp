/*
 * Loads one level from plain lines into a copy of the board, and the copy replaces the caller's
 * board only when the whole level reads. The level's 'N' line is found through the index. An
 * optional 'S' line holds the stored solution, terrain rows follow, and object lines run up to the
 * next 'N'. Every fault goes through Fail, which names the file, the level, the source line and
 * the quoted text. Floor and pyramid cells take draws from the caller's random source in row
 * order.
 */
#include "level/level_loader.h"

#include <charconv>
#include <string>
#include <string_view>

#include "level/level_error.h"
#include "level/message_text.h"
#include "level/turnstile_arms.h"

namespace quendle {
namespace {

bool BeginsWith(const std::string& line, char kind) { return !line.empty() && line[0] == kind; }

// Builds the board of one level line by line, reporting faults with their place.
class LevelBuilder {
public:
    // Only references are held: the file, the index, the board and the random source must outlive
    // Build.
    LevelBuilder(const LevelFile& file, const LevelIndex& index, int levelNumber, Board& board, LevelRandom& random)
        : file_(file), index_(index), level_(levelNumber), board_(board), random_(random) {}

    void Build() {
        const int count = index_.Count();
        // The range is checked before FindNameLine indexes nameLines, so the index is never out of
        // bounds there.
        if (level_ < 1 || level_ > count)
            throw LevelError(file_.name + ": level " + std::to_string(level_) + " does not exist (the file has " +
                             std::to_string(count) + (count == 1 ? " level)" : " levels)"));
        std::size_t i = FindNameLine();
        board_.LevelNumber = level_;
        // substr(1) drops the 'N' marker.
        board_.LevelName = file_.lines[i].substr(1);
        // Cells outside the rows and columns read below stay no cell and empty.
        for (auto& row : board_.TerrainGrid) row.fill(kNoCell);
        for (auto& row : board_.ObjectGrid) row.fill(kEmpty);

        ++i;
        board_.StoredSolution.clear();
        // At most one 'S' line, and only right after the name line.
        if (i < file_.lines.size() && BeginsWith(file_.lines[i], 'S')) {
            board_.StoredSolution = file_.lines[i].substr(1);
            ++i;
        }
        if (i >= file_.lines.size() || file_.lines[i].empty() || BeginsWith(file_.lines[i], 'N'))
            Fail(i < file_.lines.size() ? i : i - 1, "the level has no terrain line");
        i = ReadTerrain(i);
        const std::size_t lastTerrain = i - 1;
        // Only lines naming a piece count, so a level whose later lines are all of unknown kinds
        // fails here, reported at its last terrain row.
        if (ReadObjects(i) == 0) Fail(lastTerrain, "the level has no object line (B, K, D or C) after this terrain line");
        // The first figure is selected, or none when the level has no figure.
        board_.CurrentCursor = board_.CursorCount > 0 ? 1 : 0;
        board_.PlayState = kLevelStarted;
        board_.MoveRecord.clear();
    }

private:
    std::size_t FindNameLine() const { return index_.nameLines[static_cast<std::size_t>(level_ - 1)]; }

    // SourceLine maps the position back to the source file. A position past the end gets no quote.
    [[noreturn]] void Fail(std::size_t lineIndex, const std::string& problem) const {
        std::string message = file_.name + ", level " + std::to_string(level_) + ", line " +
                              std::to_string(file_.SourceLine(lineIndex)) + ": " + problem;
        if (lineIndex < file_.lines.size()) message += ": \"" + QuoteForMessage(file_.lines[lineIndex]) + "\"";
        throw LevelError(message);
    }

    // The first line is taken as a terrain line whatever its first letter.
    std::size_t ReadTerrain(std::size_t i) {
        const std::string& first = file_.lines[i];
        // The width is taken from the first row alone: "F   D" gives 4. Later rows may differ in
        // length and are checked only against 1 to 26 cells.
        board_.BoardWidth = static_cast<int>(first.size()) - 1;
        board_.BoardHeight = 0;
        // The do loop takes the first line whatever its letter; each row's first character is its
        // marker, and its cells follow.
        do {
            const std::string& line = file_.lines[i];
            const int cells = static_cast<int>(line.size()) - 1;
            // This is checked before the row is written, so a 22nd row fails and the grid is never
            // overrun.
            if (board_.BoardHeight == kRows) Fail(i, "more than " + std::to_string(kRows) + " terrain rows");
            if (cells < 1) Fail(i, "a terrain row without cells");
            if (cells > kCols) Fail(i, "a terrain row of more than " + std::to_string(kCols) + " cells");
            const int row = board_.BoardHeight++;
            for (int c = 0; c < cells; ++c) board_.TerrainGrid[row][c] = TerrainOf(line[c + 1]);
            ++i;
        } while (i < file_.lines.size() && BeginsWith(file_.lines[i], 'F'));
        return i;
    }

    int TerrainOf(char c) {
        switch (c) {
        // Each floor or pyramid cell takes a draw, so the same seed and level give the same
        // picture.
        case ' ': return kFloorFirst + random_.Below(kFloorLast - kFloorFirst + 1);
        case 'D': return kDestination;
        case 'P': return kPyramidFirst + random_.Below(kPyramidLast - kPyramidFirst + 1);
        case 'W': return kWater;
        default: return kNoCell;
        }
    }

    // Object lines run to the next N line or to the end of the file.
    // Returns how many lines named a piece.
    int ReadObjects(std::size_t i) {
        // Counts are reset before reading, since the board copy still holds the previous level's
        // counts.
        board_.BoxCount = board_.BlockCount = board_.TurnstileCount = board_.CursorCount = 0;
        int pieces = 0;
        for (; i < file_.lines.size() && !BeginsWith(file_.lines[i], 'N'); ++i) pieces += ReadObject(i) ? 1 : 0;
        return pieces;
    }

    bool ReadObject(std::size_t i) {
        const std::string& line = file_.lines[i];
        // Empty lines are skipped and not counted as pieces.
        if (line.empty()) return false;
        switch (line[0]) {
        case 'B': {
            // The fields are read before the capacity check, so a bad number is reported first.
            const int col = Field(i, 2), row = Field(i, 4);
            if (board_.BoxCount == kMaxBoxes) Fail(i, "more than " + std::to_string(kMaxBoxes) + " boxes");
            RequireCell(i, row, col, "the box");
            // Piece numbers start at 1 and match the record slot; the object code is base plus
            // number, so the third box is 3.
            const int n = ++board_.BoxCount;
            board_.Boxes[n].Col = col;
            board_.Boxes[n].Row = row;
            board_.ObjectGrid[row][col] = kBoxBase + n;
            break;
        }
        case 'K': {
            // For example "K02030510" is a block 2 wide and 3 high at column 5, row 10. It covers
            // rows 10 to 12 and columns 5 to 6, each with code 100 plus its number.
            const int width = Field(i, 2), height = Field(i, 4), col = Field(i, 6), row = Field(i, 8);
            if (board_.BlockCount == kMaxBlocks) Fail(i, "more than " + std::to_string(kMaxBlocks) + " blocks");
            if (width < 1 || height < 1) Fail(i, "a block needs a width and a height of at least 1");
            RequireCell(i, row, col, "the block");
            // With width and height at least 1, checking the top-left and the bottom-right corner
            // keeps the whole rectangle in the grid.
            RequireCell(i, row + height - 1, col + width - 1, "the block");
            const int n = ++board_.BlockCount;
            board_.Blocks[n].Width = width;
            board_.Blocks[n].Height = height;
            board_.Blocks[n].Col = col;
            board_.Blocks[n].Row = row;
            for (int r = row; r < row + height; ++r)
                for (int c = col; c < col + width; ++c) board_.ObjectGrid[r][c] = kBlockBase + n;
            break;
        }
        case 'D': {
            const int type = Field(i, 2), orientation = Field(i, 4), col = Field(i, 6), row = Field(i, 8);
            if (board_.TurnstileCount == kMaxTurnstiles)
                Fail(i, "more than " + std::to_string(kMaxTurnstiles) + " turnstiles");
            if (type < 0 || type > 4) Fail(i, "a turnstile type must be 0 to 4");
            if (orientation < 0 || orientation > 3) Fail(i, "a turnstile orientation must be 0 to 3");
            RequireCell(i, row, col, "the turnstile");
            const TurnstileArms arms = ArmsOf(type, orientation);
            // Every arm cell is checked before the record is written. The hub and the arms then
            // carry the same code, 200 plus its number.
            for (int a = 0; a < arms.count; ++a)
                RequireCell(i, row + kDirRow[arms.directions[a]], col + kDirCol[arms.directions[a]],
                            "an arm of the turnstile");
            const int n = ++board_.TurnstileCount;
            board_.Turnstiles[n].Type = type;
            board_.Turnstiles[n].Orientation = orientation;
            board_.Turnstiles[n].Col = col;
            board_.Turnstiles[n].Row = row;
            board_.ObjectGrid[row][col] = kTurnstileBase + n;
            for (int a = 0; a < arms.count; ++a)
                board_.ObjectGrid[row + kDirRow[arms.directions[a]]][col + kDirCol[arms.directions[a]]] =
                    kTurnstileBase + n;
            break;
        }
        case 'C': {
            const int col = Field(i, 2), row = Field(i, 4);
            if (board_.CursorCount == kMaxCursors) Fail(i, "more than " + std::to_string(kMaxCursors) + " figures");
            RequireCell(i, row, col, "the figure");
            const int n = ++board_.CursorCount;
            board_.Cursors[n].Col = col;
            board_.Cursors[n].Row = row;
            board_.ObjectGrid[row][col] = kCursorBase + n;
            break;
        }
        // Unknown letters are ignored.
        default: return false;  // a line of no kind is ignored
        }
        return true;
    }

    // The two-character decimal field at 1-based position `position`.
    int Field(std::size_t i, std::size_t position) const {
        const std::string& line = file_.lines[i];
        // Two characters are taken from the 1-based position. A position past the line's end
        // leaves the text empty, which fails below.
        const std::string text = position <= line.size() ? line.substr(position - 1, 2) : std::string();
        int value = 0;
        // from_chars takes a leading minus, so "-1" reads as -1 and the range checks after it must
        // reject it. A leading blank or a '+' fails here.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail(i, "'" + QuoteForMessage(text) + "' is not a valid integer value");
        return value;
    }

    void RequireCell(std::size_t i, int row, int col, const std::string& what) const {
        // Only the 21 x 26 grid is checked, not the board's width or height.
        if (!Board::InGrid(row, col))
            Fail(i, what + " lies outside the " + std::to_string(kRows) + " x " + std::to_string(kCols) + " grid");
    }

    const LevelFile& file_;
    const LevelIndex& index_;
    int level_;
    Board& board_;
    LevelRandom& random_;
};

}  // namespace

void LoadLevel(Board& board, const LevelFile& file, const LevelIndex& index, int levelNumber, LevelRandom& random) {
    // Build works on a full copy, and a throw leaves the caller's board as it was. Fields Build
    // never sets, such as LevelCount, CellSize and the saved grids, carry over from the old board.
    Board loaded = board;  // a failed load leaves the board untouched
    LevelBuilder(file, index, levelNumber, loaded, random).Build();
    board = std::move(loaded);
}

void LoadLevel(Board& board, const LevelFile& file, int levelNumber, LevelRandom& random) {
    // The index is rebuilt on every call, so a pass over all levels should build it once and use
    // the overload above.
    LoadLevel(board, file, IndexLevels(file), levelNumber, random);
}

void LoadLevel(Board& board, const std::filesystem::path& levelFile, const TChiffre& cipher, int levelNumber,
               LevelRandom& random) {
    // The whole file is read and deciphered again on every call.
    LoadLevel(board, ReadLevelFile(levelFile, cipher), levelNumber, random);
}

}  // namespace quendle
