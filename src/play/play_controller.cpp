#include "play/play_controller.h"

#include "level/level_error.h"
#include "level/level_loader.h"
#include "level/level_texts.h"
#include "play/level_completion.h"
#include "play/move_letters.h"
#include "play/next_cursor.h"

namespace quendle {
namespace {

const char* Text(int languageIndex, const char* german, const char* english) {
    return languageIndex == 1 ? german : english;
}

}  // namespace

PlayController::PlayController(GameView& view, std::filesystem::path programFolder, std::uint32_t seed)
    : view_(view), folder_(std::move(programFolder)), random_(seed), rules_(board_, *this, random_) {
    cipher_.Init("", kLevelFileKey);
}

void PlayController::UseCollection(std::shared_ptr<const LevelFile> levels, std::filesystem::path storeFolder) {
    collection_ = std::move(levels);
    folder_ = std::move(storeFolder);
}

bool PlayController::StartLevel(bool levelChanged) {
    try {
        if (collection_) LoadLevel(board_, *collection_, board_.LevelNumber, random_);
        else LoadLevel(board_, folder_ / "qndl.dat", cipher_, board_.LevelNumber, random_);
    } catch (const LevelError& e) {
        view_.ShowLoadError(e.what());
        return false;
    }
    history_.Clear();
    startEnabled_ = false;
    filmEnabled_ = FilmAvailable(board_, folder_);
    keepSolution_ = false;
    view_.LevelLoaded(levelChanged);
    view_.ButtonsChanged();
    return true;
}

bool PlayController::GoToLevel(int level) {
    if (!ConfirmGivingUp()) return false;
    const int previous = board_.LevelNumber;
    board_.LevelNumber = level;
    if (StartLevel(true)) return true;
    board_.LevelNumber = previous;  // the old level stays on the board
    return false;
}

bool PlayController::BackEnabled() const {
    return !history_.Empty() && (board_.PlayState == kLevelStarted || board_.PlayState == kMovesMade);
}

bool PlayController::ConfirmGivingUp() {
    return board_.PlayState != kMovesMade || view_.Ask(2);
}

// Every input action but undo starts like this; EndAction remembers it for undo.
void PlayController::BeginAction() {
    board_.PlayState = kMovesMade;
    startEnabled_ = true;
    keepSolution_ = false;
}

void PlayController::EndAction(const PlayPosition& before) {
    history_.Push(before, board_);
    view_.ButtonsChanged();
}

void PlayController::FormKeyDown(GameKey key) {
    if (board_.PlayState == kFinished || board_.PlayState == kReplayRunning) {
        if (key == GameKey::Enter) LevelBtnClick(LevelButton::Up1);
        return;
    }
    if (key == GameKey::Backspace) {
        if (BackEnabled()) BackBtnClick();
        return;
    }
    const PlayPosition before = PlayPosition::Of(board_);
    BeginAction();
    std::optional<Direction> direction;
    switch (key) {
    case GameKey::Left: direction = kWest; break;
    case GameKey::Up: direction = kNorth; break;
    case GameKey::Right: direction = kEast; break;
    case GameKey::Down: direction = kSouth; break;
    default: break;
    }
    if (direction) {
        if (rules_.Move(*direction)) {
            board_.MoveRecord += LetterOf(*direction);
            EndAction(before);
            if (board_.PlayState == kFinished && keepSolution_ && view_.SaveFilm()) filmEnabled_ = true;
            view_.ButtonsChanged();
            return;
        }
        view_.RefuseFeedback(*direction);
    } else if (key == GameKey::Space && board_.CursorCount > 1) {
        board_.MoveRecord += 'C';
        NextCursor();
    } else {
        view_.RefuseFeedback(kSouth);
    }
    EndAction(before);
}

bool PlayController::NextCursor() {
    const int previous = board_.CurrentCursor;
    if (!quendle::NextCursor(board_)) return false;
    view_.SelectionChanged(previous, board_.CurrentCursor, false);
    return true;
}

bool PlayController::Walk(Direction direction, int targetRow, int targetCol) {
    const auto behind = [&] {
        const CursorRecord& f = board_.Cursors[board_.CurrentCursor];
        switch (direction) {
        case kSouth: return f.Row < targetRow;
        case kNorth: return f.Row > targetRow;
        case kEast: return f.Col < targetCol;
        case kWest: return f.Col > targetCol;
        }
        return false;
    };
    while (behind() && board_.PlayState != kFinished) {
        if (!rules_.Move(direction)) return false;
        board_.MoveRecord += LetterOf(direction);
    }
    return true;
}

void PlayController::BoxMouseDown(int x, int y) {
    if (board_.PlayState == kReplayRunning || board_.CellSize <= 0) return;
    const int dx = x - board_.BoardLeft, dy = y - board_.BoardTop;
    if (dx < 0 || dy < 0) return;  // rounding down: left of or above the board
    const int col = dx / board_.CellSize, row = dy / board_.CellSize;
    if (col >= board_.BoardWidth || row >= board_.BoardHeight) return;

    const PlayPosition before = PlayPosition::Of(board_);
    const int code = board_.ObjectAt(row, col);
    if (IsCursorCode(code)) {
        const int figure = code - kCursorBase;
        if (figure == board_.CurrentCursor) return;
        const int previous = board_.CurrentCursor;
        for (int n = previous; n != figure;) {
            n = n >= board_.CursorCount ? 1 : n + 1;
            board_.MoveRecord += 'C';
        }
        board_.CurrentCursor = figure;
        view_.SelectionChanged(previous, figure, true);
        EndAction(before);
        return;
    }

    BeginAction();
    if (board_.CurrentCursor == 0) {
        EndAction(before);
        return;
    }
    const CursorRecord start = board_.Cursors[board_.CurrentCursor];
    const CursorRecord& f = board_.Cursors[board_.CurrentCursor];
    bool walked = true;
    if (col == f.Col) walked = Walk(kSouth, row, col) && Walk(kNorth, row, col);
    if (walked && row == f.Row) walked = Walk(kEast, row, col) && Walk(kWest, row, col);
    if (!walked) view_.RefuseFeedback(kSouth);
    EndAction(before);
    const bool moved = f.Col != start.Col || f.Row != start.Row;
    if (moved && board_.PlayState == kFinished && keepSolution_ && view_.SaveFilm()) {
        filmEnabled_ = true;
        view_.ButtonsChanged();
    }
}

void PlayController::BackBtnClick() {
    const Grid terrain = board_.TerrainGrid;
    if (!history_.Undo(board_)) return;
    view_.BoardRestored(terrain != board_.TerrainGrid);
    view_.ButtonsChanged();
}

void PlayController::StartBtnClick() {
    switch (board_.PlayState) {
    case kFinished:
    case kReplayRunning:
        board_.PlayState = kLevelStarted;
        StartLevel(false);
        break;
    case kMovesMade:
        if (view_.Ask(2)) StartLevel(false);
        break;
    default: break;
    }
}

void PlayController::LevelBtnClick(LevelButton button) {
    const std::optional<int> level = LevelAfter(button, board_.LevelNumber, board_.LevelCount);
    if (level) GoToLevel(*level);
}

void PlayController::UnsolvedBtnClick(bool up) {
    if (!ConfirmGivingUp()) return;
    const int previous = board_.LevelNumber;
    board_.LevelNumber = UnsolvedLevel(up, board_.LevelNumber, board_.LevelCount, board_.SolvedFlags);
    if (!StartLevel(true)) board_.LevelNumber = previous;
}

void PlayController::CheckSolved() {
    if (!IsSolved(board_)) return;
    const int language = view_.LanguageIndex();
    if (board_.PlayState == kReplayRunning) {
        view_.AskText(10, Text(language, "Na hast du alles mitgekommen?", "He, it's easy, isn't it?"));
        return;
    }
    view_.PlaySound(1);
    board_.PlayState = kFinished;
    const auto index = static_cast<std::size_t>(board_.LevelNumber - 1);
    if (board_.SolvedFlags.size() <= index) board_.SolvedFlags.resize(index + 1, '0');
    board_.SolvedFlags[index] = '1';
    view_.ButtonsChanged();
    // The letter of the solving move is appended after the move: count it here.
    const bool fewer =
        !board_.StoredSolution.empty() && board_.MoveRecord.size() + 1 < board_.StoredSolution.size();
    std::string text = fewer ? Text(language, "Hurra, Du hast weniger Züge benötigt als ich.",
                                    "Hurrah, you needed fewer moves than I.")
                             : Text(language, "Hurra, geschafft!", "Hurrah, you did it!");
    text += Text(language, " Soll ich Deine Lösung speichern?", " Shall I save your solution?");
    keepSolution_ = view_.AskText(11, text);
}

}  // namespace quendle
