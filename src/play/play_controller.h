#pragma once
// The play of one level: keys and clicks become moves and letters of the move
// record, undo and restart, the level buttons, and the level-end sequence.
// Plain C++: the window reaches it through GameView.

#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "level/board.h"
#include "level/chiffre.h"
#include "level/level_file.h"
#include "level/level_random.h"
#include "play/game_view.h"
#include "play/level_selection.h"
#include "play/move_rules.h"
#include "play/undo_history.h"

namespace quendle {

// Undo is Backspace (also Ctrl+Z); Redo, UndoAll (Home) and RedoAll (End)
// go through the redo list; Escape drops the box mark.
enum class GameKey { Enter, Backspace, Space, Left, Up, Right, Down, Other, Redo, UndoAll, RedoAll, Escape };

class PlayController : private MoveEffects {
public:
    // The level file lies in `programFolder`; films are looked for below
    // `saveFolder`, or below `programFolder` when it is empty.
    PlayController(GameView& view, std::filesystem::path programFolder, std::uint32_t seed,
                   std::filesystem::path saveFolder = {});

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    const std::filesystem::path& ProgramFolder() const { return folder_; }

    // Plays the levels of `levels` instead of the level file, keeping films in
    // `storeFolder`.
    void UseCollection(std::shared_ptr<const LevelFile> levels, std::filesystem::path storeFolder);
    // The game's own level file as the start read it: the next start of one
    // of its levels takes it instead of reading the file once more.
    void UseLevelFileAsRead(std::shared_ptr<const LevelFile> levels) { asRead_ = std::move(levels); }

    // Loads level board().LevelNumber; false (board unchanged) when it fails.
    bool StartLevel(bool levelChanged);
    // Loads another level, when the confirmation rule lets it.
    bool GoToLevel(int level);

    void FormKeyDown(GameKey key);
    // A press on the play field; a release elsewhere after a press that marked
    // a box drags that box there.
    void BoxMouseDown(int x, int y);
    void BoxMouseUp(int x, int y);
    void BackBtnClick();
    void RedoClick();
    void UndoAll();
    void RedoAll();
    void StartBtnClick();
    void LevelBtnClick(LevelButton button);
    void UnsolvedBtnClick(bool up);
    bool NextCursor();

    bool StartEnabled() const { return startEnabled_; }
    void SetStartEnabled(bool enabled) { startEnabled_ = enabled; }
    bool BackEnabled() const;
    bool RedoEnabled() const;

    // The box marked for a move by mouse, if any.
    std::optional<Cell> MarkedBox() const { return marked_; }
    // Moves (letters other than "C") and pushes of the current attempt.
    int Moves() const;
    int Pushes() const { return history_.Pushes(); }

    // The fewest moves that solved each level in this game (level -> moves).
    const std::map<int, int>& BestResults() const { return best_; }
    void SetBestResults(std::map<int, int> best) { best_ = std::move(best); }
    std::optional<int> BestMoves() const;
    bool FilmEnabled() const { return filmEnabled_; }
    void SetFilmEnabled(bool enabled) { filmEnabled_ = enabled; }

    // The answer to the last level-end question.
    bool KeepSolution() const { return keepSolution_; }

    MoveRules& Rules() { return rules_; }

private:
    // MoveEffects: animation goes to the view, the end of a box push checks
    // whether the level is solved.
    void OnStep(const FigureStep& step) override { view_.OnStep(step); }
    void OnBoxPush(const BoxPushEvent& push) override {
        ++actionPushes_;
        view_.OnBoxPush(push);
    }
    void OnBlockPush(const BlockPushEvent& push) override {
        ++actionPushes_;
        view_.OnBlockPush(push);
    }
    void OnTurnstileTurn(const TurnstileTurnEvent& turn) override { view_.OnTurnstileTurn(turn); }
    void OnBlockSunk(const BlockSinkEvent& sink) override { view_.OnBlockSunk(sink); }
    void OnBoxPushFinished() override { CheckSolved(1); }

    // `lettersToCome`: the solving move's letter is not yet in the record.
    void CheckSolved(int lettersToCome);
    void FinishAfterRedo();
    bool ConfirmGivingUp();
    void BeginAction();
    void EndAction(const PlayPosition& before);
    bool StraightWalk(Cell target);
    bool StraightWalkPossible(Cell target) const;
    bool PlayLetters(const std::string& letters);
    void ClickOnCell(Cell cell);
    void MoveMarkedBox(Cell target);
    void SetMark(std::optional<Cell> box);
    std::optional<Cell> CellAt(int x, int y) const;
    void AfterMouseMoves(Cell start);
    void Restored(const Grid& terrainBefore);

    GameView& view_;
    std::filesystem::path folder_;
    std::filesystem::path saveFolder_;
    TChiffre cipher_;
    std::shared_ptr<const LevelFile> asRead_;  // the own file, read already once
    std::shared_ptr<const LevelFile> collection_;  // null: the level file
    LevelRandom random_;
    Board board_;
    MoveRules rules_;
    UndoHistory history_;
    bool startEnabled_ = false;
    bool filmEnabled_ = false;
    bool keepSolution_ = false;
    int actionPushes_ = 0;
    int pendingLetters_ = 0;  // the solving move's letter while the level end runs
    std::optional<Cell> marked_;
    std::optional<Cell> dragFrom_;
    std::map<int, int> best_;  // the box marked by the last press
};

}  // namespace quendle
