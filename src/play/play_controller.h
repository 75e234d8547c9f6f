#pragma once
// The play of one level: keys and clicks become moves and letters of the move
// record, undo and restart, the level buttons, and the level-end sequence.
// Plain C++: the window reaches it through GameView.

#include <filesystem>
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

enum class GameKey { Enter, Backspace, Space, Left, Up, Right, Down, Other };

class PlayController : private MoveEffects {
public:
    PlayController(GameView& view, std::filesystem::path programFolder, std::uint32_t seed);

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    const std::filesystem::path& ProgramFolder() const { return folder_; }

    // Plays the levels of `levels` instead of the level file, keeping films in
    // `storeFolder`.
    void UseCollection(std::shared_ptr<const LevelFile> levels, std::filesystem::path storeFolder);

    // Loads level board().LevelNumber; false (board unchanged) when it fails.
    bool StartLevel(bool levelChanged);
    // Loads another level, when the confirmation rule lets it.
    bool GoToLevel(int level);

    void FormKeyDown(GameKey key);
    void BoxMouseDown(int x, int y);
    void BackBtnClick();
    void StartBtnClick();
    void LevelBtnClick(LevelButton button);
    void UnsolvedBtnClick(bool up);
    bool NextCursor();

    bool StartEnabled() const { return startEnabled_; }
    void SetStartEnabled(bool enabled) { startEnabled_ = enabled; }
    bool BackEnabled() const;
    bool FilmEnabled() const { return filmEnabled_; }
    void SetFilmEnabled(bool enabled) { filmEnabled_ = enabled; }

    // The answer to the last level-end question.
    bool KeepSolution() const { return keepSolution_; }

    MoveRules& Rules() { return rules_; }

private:
    // MoveEffects: animation goes to the view, the end of a box push checks
    // whether the level is solved.
    void OnStep(const FigureStep& step) override { view_.OnStep(step); }
    void OnBoxPush(const BoxPushEvent& push) override { view_.OnBoxPush(push); }
    void OnBlockPush(const BlockPushEvent& push) override { view_.OnBlockPush(push); }
    void OnTurnstileTurn(const TurnstileTurnEvent& turn) override { view_.OnTurnstileTurn(turn); }
    void OnBlockSunk(const BlockSinkEvent& sink) override { view_.OnBlockSunk(sink); }
    void OnBoxPushFinished() override { CheckSolved(); }

    void CheckSolved();
    bool ConfirmGivingUp();
    void BeginAction();
    void EndAction(const PlayPosition& before);
    bool Walk(Direction direction, int targetRow, int targetCol);

    GameView& view_;
    std::filesystem::path folder_;
    TChiffre cipher_;
    std::shared_ptr<const LevelFile> collection_;  // null: the level file
    LevelRandom random_;
    Board board_;
    MoveRules rules_;
    UndoHistory history_;
    bool startEnabled_ = false;
    bool filmEnabled_ = false;
    bool keepSolution_ = false;
};

}  // namespace quendle
