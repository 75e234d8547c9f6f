/*
 * Turns the window's input into moves and bookkeeping. Key presses and mouse clicks become moves
 * through MoveRules, each wrapped by BeginAction and EndAction so that the undo history gets the
 * position from before the action. The view is told what to redraw. The controller is itself the
 * MoveEffects of its rules (rules_ is built with *this), so move events come back to it. The
 * board's PlayState decides which input counts, and loading, undo, redo and the solved check keep
 * the film, best-move and solved-flag records in step.
 */
#include "play/play_controller.h"

#include <algorithm>
#include <memory>

#include "level/level_error.h"
#include "level/level_loader.h"
#include "level/level_texts.h"
#include "play/level_completion.h"
#include "play/move_letters.h"
#include "play/next_cursor.h"
#include "play/walk_search.h"

namespace quendle {
namespace {

// Index 1 selects German; every other index gives English.
const char* Text(int languageIndex, const char* german, const char* english) {
    return languageIndex == 1 ? german : english;
}

}  // namespace

// An empty save folder falls back to the program folder.
PlayController::PlayController(GameView& view, std::filesystem::path programFolder, std::uint32_t seed,
                               std::filesystem::path saveFolder)
    : view_(view),
      folder_(std::move(programFolder)),
      saveFolder_(saveFolder.empty() ? folder_ : std::move(saveFolder)),
      random_(seed),
      rules_(board_, *this, random_) {
    cipher_.Init("", kLevelFileKey);
}

void PlayController::UseCollection(std::shared_ptr<const LevelFile> levels, std::filesystem::path storeFolder) {
    collection_ = std::move(levels);
    saveFolder_ = std::move(storeFolder);
    // A kept as-read file is dropped. StartLevel then loads from the collection, or from qndl.dat
    // when levels is empty.
    asRead_.reset();
}

bool PlayController::StartLevel(bool levelChanged) {
    try {
        // Order of sources: a set collection; then a file read earlier, which serves one load only
        // because asRead_ is moved out; then qndl.dat in the program folder.
        if (collection_) {
            LoadLevel(board_, *collection_, board_.LevelNumber, random_);
        } else if (asRead_) {
            const std::shared_ptr<const LevelFile> levels = std::move(asRead_);
            LoadLevel(board_, *levels, board_.LevelNumber, random_);
        } else {
            LoadLevel(board_, folder_ / "qndl.dat", cipher_, board_.LevelNumber, random_);
        }
    } catch (const LevelError& e) {
        // On a load error, the history, the mark and the button states are left as they were.
        view_.ShowLoadError(e.what());
        return false;
    }
    // A loaded level starts with an empty history and no mark or drag. The start button stays
    // disabled until the first action.
    history_.Clear();
    marked_.reset();
    dragFrom_.reset();
    startEnabled_ = false;
    filmEnabled_ = FilmAvailable(board_, saveFolder_);
    keepSolution_ = false;
    view_.LevelLoaded(levelChanged);
    view_.ButtonsChanged();
    return true;
}

bool PlayController::GoToLevel(int level) {
    // Declining the question leaves the level number and board untouched.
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

bool PlayController::RedoEnabled() const {
    return !history_.RedoEmpty() && (board_.PlayState == kLevelStarted || board_.PlayState == kMovesMade);
}

std::optional<int> PlayController::BestMoves() const {
    const auto best = best_.find(board_.LevelNumber);
    if (best == best_.end()) return std::nullopt;
    return best->second;
}

int PlayController::Moves() const {
    const auto letters =
        std::count_if(board_.MoveRecord.begin(), board_.MoveRecord.end(), [](char letter) { return letter != 'C'; });
    return pendingLetters_ + static_cast<int>(letters);
}

// Giving up the attempt is asked about only while some of its moves stand:
// with everything undone the board is as loaded and nothing would be lost.
bool PlayController::ConfirmGivingUp() {
    return board_.PlayState != kMovesMade || history_.Empty() || view_.Ask(2);
}

// Every input action but undo starts like this; EndAction remembers it for undo.
void PlayController::BeginAction() {
    // Any action, even a refused key, leaves the level in kMovesMade, enables start and drops an
    // earlier keepSolution_ answer.
    board_.PlayState = kMovesMade;
    startEnabled_ = true;
    keepSolution_ = false;
    actionPushes_ = 0;
    SetMark(std::nullopt);
}

void PlayController::EndAction(const PlayPosition& before) {
    // The history gets the position from before the action together with the pushes counted in
    // actionPushes_.
    history_.Push(before, board_, actionPushes_);
    actionPushes_ = 0;
    view_.ButtonsChanged();
}

void PlayController::FormKeyDown(GameKey key) {
    // After the level has ended, or while a replay runs, Enter goes on to the next level (wrapping
    // after the last) and every other key is ignored.
    if (board_.PlayState == kFinished || board_.PlayState == kReplayRunning) {
        if (key == GameKey::Enter) LevelBtnClick(LevelButton::Up1);
        return;
    }
    switch (key) {
        case GameKey::Backspace:
            if (BackEnabled()) BackBtnClick();
            return;
        case GameKey::Redo:
            RedoClick();
            return;
        case GameKey::UndoAll:
            UndoAll();
            return;
        case GameKey::RedoAll:
            RedoAll();
            return;
        case GameKey::Escape:
            if (marked_) {
                SetMark(std::nullopt);
                return;
            }
            break;  // otherwise a key like any other
        default:
            break;
    }
    // The position is taken before BeginAction changes anything, so undo goes back to it.
    const PlayPosition before = PlayPosition::Of(board_);
    BeginAction();
    std::optional<Direction> direction;
    switch (key) {
        case GameKey::Left:
            direction = kWest;
            break;
        case GameKey::Up:
            direction = kNorth;
            break;
        case GameKey::Right:
            direction = kEast;
            break;
        case GameKey::Down:
            direction = kSouth;
            break;
        default:
            break;
    }
    if (direction) {
        if (rules_.Move(*direction)) {
            // Only a move that happened is recorded, and only after the move has run.
            board_.MoveRecord += LetterOf(*direction);
            EndAction(before);
            // keepSolution_ holds the player's answer to the solved question. The film is saved
            // only when the level is finished and the answer was yes.
            if (board_.PlayState == kFinished && keepSolution_ && view_.SaveFilm()) filmEnabled_ = true;
            view_.ButtonsChanged();
            return;
        }
        // A refused direction falls through to EndAction, so it still makes a history entry.
        view_.RefuseFeedback(*direction);
    } else if (key == GameKey::Space && board_.CursorCount > 1) {
        board_.MoveRecord += 'C';
        NextCursor();
        // newFirst false: the previous figure is redrawn before the new one.
        view_.RefuseFeedback(kSouth);  // the newly selected figure spins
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

namespace {

// Walks the current figure along its column to the target row, then along
// its row to the target column, as far as the moves allow. A ride may carry
// the figure past the target; the walk then turns back. Stops when the level
// is solved. Each move's letter goes into the move record at once. Returns
// false when a move was refused.
bool WalkStraight(MoveRules& rules, Cell target) {
    Board& board = rules.board();
    const auto walk = [&](Direction direction) {
        // True while the figure has not yet reached the target in this direction. It reads the
        // cursor afresh on each test, because a turnstile ride may move it two cells.
        const auto behind = [&] {
            const CursorRecord& f = board.Cursors[board.CurrentCursor];
            switch (direction) {
                case kSouth:
                    return f.Row < target.row;
                case kNorth:
                    return f.Row > target.row;
                case kEast:
                    return f.Col < target.col;
                case kWest:
                    return f.Col > target.col;
            }
            return false;
        };
        // A refused move ends the walk with false; letters of the moves already made stay
        // recorded.
        while (behind() && board.PlayState != kFinished) {
            if (!rules.Move(direction)) return false;
            board.MoveRecord += LetterOf(direction);
        }
        return true;
    };
    const CursorRecord& f = board.Cursors[board.CurrentCursor];
    bool walked = true;
    // South then north reaches a target on either side and also turns back after a ride
    // overshoots. f is a reference, so the row test sees where the column walk ended. A target
    // neither in the column nor in the row walks nowhere and returns true.
    if (target.col == f.Col) walked = walk(kSouth) && walk(kNorth);
    if (walked && target.row == f.Row) walked = walk(kEast) && walk(kWest);
    return walked;
}

// Plays moves on a copy of the board, where solving ends the walk as it
// does in play.
class TrialEffects final : public MoveEffects {
public:
    explicit TrialEffects(Board& board) : board_(board) {}
    void OnStep(const FigureStep&) override {}
    void OnBoxPush(const BoxPushEvent&) override {}
    void OnBlockPush(const BlockPushEvent&) override {}
    void OnTurnstileTurn(const TurnstileTurnEvent&) override {}
    void OnBlockSunk(const BlockSinkEvent&) override {}
    // Only the solved check matters on the copy: it ends the walk the way play ends it, without
    // asking anything.
    void OnBoxPushFinished() override {
        if (IsSolved(board_)) board_.PlayState = kFinished;
    }

private:
    Board& board_;
};

}  // namespace

bool PlayController::StraightWalkPossible(Cell target) const {
    // A heap copy of the whole board, so the trial leaves the real board unchanged. Its random
    // source is drawn from only if a block sinks during the trial.
    auto trial = std::make_unique<Board>(board_);
    TrialEffects effects(*trial);
    LevelRandom random(0);
    MoveRules rules(*trial, effects, random);
    return WalkStraight(rules, target);
}

bool PlayController::StraightWalk(Cell target) {
    // The same walk on the real board through rules_, so its events reach this controller as
    // MoveEffects.
    return WalkStraight(rules_, target);
}

bool PlayController::PlayLetters(const std::string& letters) {
    for (const char letter : letters) {
        // Once the level is solved, the remaining letters are neither played nor recorded, and
        // true is still returned.
        if (board_.PlayState == kFinished) break;
        const std::optional<Direction> direction = DirectionOfLetter(letter);
        // 'C' or any non-direction letter counts as a refusal here.
        if (!direction || !rules_.Move(*direction)) return false;
        board_.MoveRecord += letter;
    }
    return true;
}

std::optional<Cell> PlayController::CellAt(int x, int y) const {
    if (board_.CellSize <= 0) return std::nullopt;
    const int dx = x - board_.BoardLeft, dy = y - board_.BoardTop;
    if (dx < 0 || dy < 0) return std::nullopt;  // rounding down: left of or above the board
    // Example: CellSize 32, BoardLeft 10 and x 75 give dx 65 and column 2.
    const Cell cell{dy / board_.CellSize, dx / board_.CellSize};
    if (cell.col >= board_.BoardWidth || cell.row >= board_.BoardHeight) return std::nullopt;
    return cell;
}

void PlayController::SetMark(std::optional<Cell> box) {
    // The view hears only real changes of the mark.
    if (marked_ == box) return;
    marked_ = box;
    view_.MarkChanged();
}

void PlayController::BoxMouseDown(int x, int y) {
    // Every press forgets an earlier drag start.
    dragFrom_.reset();
    if (board_.PlayState == kReplayRunning) return;
    const std::optional<Cell> cell = CellAt(x, y);
    if (!cell) return;
    const int row = cell->row, col = cell->col;

    const PlayPosition before = PlayPosition::Of(board_);
    const int code = board_.ObjectAt(row, col);
    if (IsCursorCode(code)) {
        SetMark(std::nullopt);
        const int figure = code - kCursorBase;
        if (figure == board_.CurrentCursor) return;
        const int previous = board_.CurrentCursor;
        // Records one 'C' per selection step, so the move record replays the same choice. With
        // four figures, going from 3 to 2 records three letters (4, 1, 2).
        for (int n = previous; n != figure;) {
            n = n >= board_.CursorCount ? 1 : n + 1;
            board_.MoveRecord += 'C';
        }
        board_.CurrentCursor = figure;
        view_.SelectionChanged(previous, figure, true);
        // No BeginAction here: PlayState and the start button are left as they were, but the
        // selection gets its own history entry.
        EndAction(before);
        return;
    }
    // With a box marked: clicking it again drops the mark, clicking another box marks that one and
    // starts a drag, and clicking anything else moves the marked box there.
    if (marked_) {
        if (*marked_ == *cell) {
            SetMark(std::nullopt);
        } else if (IsBoxCode(code)) {
            SetMark(*cell);
            dragFrom_ = cell;
        } else {
            MoveMarkedBox(*cell);
        }
        return;
    }
    ClickOnCell(*cell);
    // A box marked by this click becomes the drag's start, so releasing over another cell moves
    // it.
    if (marked_) dragFrom_ = marked_;
}

void PlayController::BoxMouseUp(int x, int y) {
    const std::optional<Cell> from = dragFrom_;
    dragFrom_.reset();
    // The release counts only for a drag begun on the box that is still marked. Releasing on the
    // same cell keeps the mark for a later click.
    if (!from || marked_ != from || board_.PlayState == kReplayRunning) return;
    const std::optional<Cell> cell = CellAt(x, y);
    if (cell && *cell != *from) MoveMarkedBox(*cell);
}

// A click on any cell but a figure's: the straight walk along the figure's
// row or column when it gets there; otherwise a box is marked for a move by
// mouse, or the figure walks round everything to a free cell.
void PlayController::ClickOnCell(Cell cell) {
    const PlayPosition before = PlayPosition::Of(board_);
    // Without a current figure, the click still counts as an action and makes a history entry.
    if (board_.CurrentCursor == 0) {
        BeginAction();
        EndAction(before);
        return;
    }
    const CursorRecord& f = board_.Cursors[board_.CurrentCursor];
    const Cell start{f.Row, f.Col};
    const bool inLine = cell.row == start.row || cell.col == start.col;
    // The straight walk is tried on a copy first, so a walk that would be refused part of the way
    // is not started here.
    if (inLine && StraightWalkPossible(cell)) {
        BeginAction();
        StraightWalk(cell);
        EndAction(before);
        AfterMouseMoves(start);
        return;
    }
    // A box the straight walk cannot reach is marked instead of walked to.
    if (IsBoxCode(board_.ObjectAt(cell.row, cell.col))) {
        SetMark(cell);
        return;
    }
    const std::optional<std::string> walk = FindWalk(board_, start, cell);
    BeginAction();
    if (walk) {
        PlayLetters(*walk);
    } else if (inLine) {
        // With no route found, a target in line still gets the straight walk, which stops at its
        // first refused move.
        if (!StraightWalk(cell)) view_.RefuseFeedback(kSouth);
    } else {
        view_.RefuseFeedback(kSouth);
    }
    EndAction(before);
    AfterMouseMoves(start);
}

void PlayController::MoveMarkedBox(Cell target) {
    const Cell box = *marked_;
    const PlayPosition before = PlayPosition::Of(board_);
    BeginAction();  // drops the mark
    if (board_.CurrentCursor == 0) {
        view_.RefuseFeedback(kSouth);
        EndAction(before);
        return;
    }
    const CursorRecord& f = board_.Cursors[board_.CurrentCursor];
    const Cell start{f.Row, f.Col};
    const std::optional<std::string> route = FindBoxRoute(board_, start, box, target);
    if (route)
        PlayLetters(*route);
    else
        view_.RefuseFeedback(kSouth);
    EndAction(before);
    AfterMouseMoves(start);
}

// A walk that solved the level keeps the solution when the player said so.
void PlayController::AfterMouseMoves(Cell start) {
    const CursorRecord& f = board_.Cursors[board_.CurrentCursor];
    // Asks only when the figure moved and the level ended; keepSolution_ holds the answer given to
    // the solved question.
    const bool moved = f.Col != start.col || f.Row != start.row;
    if (moved && board_.PlayState == kFinished && keepSolution_ && view_.SaveFilm()) {
        filmEnabled_ = true;
        view_.ButtonsChanged();
    }
}

void PlayController::Restored(const Grid& terrainBefore) {
    // The board picture is rebuilt only when the terrain grid differs from the one kept before the
    // undo or redo.
    view_.BoardRestored(terrainBefore != board_.TerrainGrid);
    view_.ButtonsChanged();
}

void PlayController::BackBtnClick() {
    SetMark(std::nullopt);
    const Grid terrain = board_.TerrainGrid;
    // Nothing is redrawn when there was nothing to undo.
    if (!history_.Undo(board_)) return;
    Restored(terrain);
}

void PlayController::UndoAll() {
    if (!BackEnabled()) return;
    SetMark(std::nullopt);
    const Grid terrain = board_.TerrainGrid;
    // Undoes until the history has nothing left.
    while (history_.Undo(board_)) {
    }
    Restored(terrain);
}

// Redo plays what was undone again; a box move that solves the level ends it
// as the move that first did so.
void PlayController::RedoClick() {
    if (!RedoEnabled()) return;
    SetMark(std::nullopt);
    const Grid terrain = board_.TerrainGrid;
    bool movedBox = false;
    // Redo reports whether the step moved a box; only then can the level have become solved, as
    // with a push in play.
    history_.Redo(board_, &movedBox);
    // A redone step puts the level back into play with start enabled.
    board_.PlayState = kMovesMade;
    startEnabled_ = true;
    Restored(terrain);
    if (movedBox && IsSolved(board_)) FinishAfterRedo();
}

void PlayController::RedoAll() {
    if (!RedoEnabled()) return;
    SetMark(std::nullopt);
    const Grid terrain = board_.TerrainGrid;
    board_.PlayState = kMovesMade;
    startEnabled_ = true;
    bool movedBox = false;
    // Stops right after the first redone step that moved a box and left the level solved, so the
    // steps after it stay available for redo.
    while (!(movedBox && IsSolved(board_)) && history_.Redo(board_, &movedBox)) {
    }
    Restored(terrain);
    if (movedBox && IsSolved(board_)) FinishAfterRedo();
}

void PlayController::FinishAfterRedo() {
    // Called with 0 letters to come, because redo appends no letter afterwards.
    CheckSolved(0);
    if (board_.PlayState == kFinished && keepSolution_ && view_.SaveFilm()) filmEnabled_ = true;
    view_.ButtonsChanged();
}

void PlayController::StartBtnClick() {
    // Finished or replaying: restart at once. With moves made: restart only after confirmation. In
    // the started state nothing happens.
    switch (board_.PlayState) {
        case kFinished:
        case kReplayRunning:
            board_.PlayState = kLevelStarted;
            StartLevel(false);
            break;
        case kMovesMade:
            if (ConfirmGivingUp()) StartLevel(false);
            break;
        default:
            break;
    }
}

void PlayController::LevelBtnClick(LevelButton button) {
    // A button that cannot move gives nothing, and then no confirmation is asked.
    const std::optional<int> level = LevelAfter(button, board_.LevelNumber, board_.LevelCount);
    if (level) GoToLevel(*level);
}

void PlayController::UnsolvedBtnClick(bool up) {
    if (!ConfirmGivingUp()) return;
    const int previous = board_.LevelNumber;
    board_.LevelNumber = UnsolvedLevel(up, board_.LevelNumber, board_.LevelCount, board_.SolvedFlags);
    // On a failed load the old number is put back; StartLevel has already shown the error.
    if (!StartLevel(true)) board_.LevelNumber = previous;
}

void PlayController::CheckSolved(int lettersToCome) {
    if (!IsSolved(board_)) return;
    const int language = view_.LanguageIndex();
    // During a replay a solved level only gets the cheering message; state, flags and best counts
    // are left as they are.
    if (board_.PlayState == kReplayRunning) {
        view_.AskText(10, Text(language, "Na hast du alles mitgekommen?", "He, it's easy, isn't it?"));
        return;
    }
    view_.PlaySound(1);
    board_.PlayState = kFinished;
    // The counters shown with the question include the solving move.
    pendingLetters_ = lettersToCome;
    // The guard sets pendingLetters_ back to 0 on every exit, also when the question throws.
    struct Reset {
        int& value;
        ~Reset() { value = 0; }
    } reset{pendingLetters_};
    const auto index = static_cast<std::size_t>(board_.LevelNumber - 1);
    // Flags grow with '0' as needed. Example: flags "10" and level 4 become "1000", then "1001".
    if (board_.SolvedFlags.size() <= index) board_.SolvedFlags.resize(index + 1, '0');
    board_.SolvedFlags[index] = '1';
    const int moves = Moves();
    const auto best = best_.find(board_.LevelNumber);
    // Only a lower count replaces the stored best for this level number.
    if (best == best_.end() || moves < best->second) best_[board_.LevelNumber] = moves;
    view_.ButtonsChanged();
    // The letter of the solving move is appended after the move: count it here.
    const bool fewer =
        !board_.StoredSolution.empty() && board_.MoveRecord.size() + lettersToCome < board_.StoredSolution.size();
    std::string text = fewer ? Text(language, "Hurra, Du hast weniger Züge benötigt als ich.",
                                    "Hurrah, you needed fewer moves than I.")
                             : Text(language, "Hurra, geschafft!", "Hurrah, you did it!");
    text += Text(language, " Soll ich Deine Lösung speichern?", " Shall I save your solution?");
    // The answer is kept for the caller, which saves the film after the move has ended.
    keepSolution_ = view_.AskText(11, text);
}

}  // namespace quendle
