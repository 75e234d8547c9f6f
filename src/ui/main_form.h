#pragma once
// The game's one window: the tool bar over the play field. It starts and
// ends the run (settings, first level), passes keys and clicks to the play
// controller and shows what the controller asks of it.

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "media/audio_device.h"
#include "media/background_music.h"
#include "media/game_sounds.h"
#include "pieces/play_field.h"
#include "play/film_replay.h"
#include "play/game_view.h"
#include "play/play_controller.h"
#include "store/settings.h"
#include "ui/dialog_pictures.h"
#include "ui/full_screen_switch.h"
#include "ui/made_on_first_use.h"
#include "ui/move_animator.h"
#include "ui/music_switch.h"

class QKeyEvent;
class QSettings;

namespace quendle {

class HelpDisplay;
class HintControl;
class TCollectionsDlg;
class PlayFieldWidget;
class StatusLine;
class TOptionDlg;
class TLoadFilmDlg;
class TLoadGameDlg;
class TSaveGameDlg;
class TYesNoDlg;
class ToolBar;

class TMainForm : public QMainWindow, public GameView {
    Q_OBJECT
public:
    // `store` keeps the settings; the window reads it at once and writes it
    // when it closes. `levelCount` comes from the level file, read beforehand.
    // Sounds and music play on `audio` (not owned); without one the game is silent.
    // Saved games and films go below `saveFolder`, or beside the game's files
    // when it is empty.
    TMainForm(const QString& programFolder, QSettings& store, int levelCount, const DialogPictures& pictures,
              AudioDevice* audio = nullptr, const QString& saveFolder = {});
    ~TMainForm() override;

    PlayController& Game() { return *game_; }
    const Settings& CurrentSettings() const { return settings_; }
    ToolBar& Tools() { return *tools_; }
    PlayFieldWidget& Box() { return *box_; }
    TYesNoDlg& YesNo() { return *yesNo_; }
    // The music as the options dialog shows and switches it.
    BackgroundMusic& Music() { return music_; }
    MoveAnimator& Animator() { return *animator_; }
    TOptionDlg& Options() { return *optionDlg_; }
    HelpDisplay& Help() { return *help_; }
    HintControl& Hints() { return *hints_; }

    // The music the options dialog switches; none until one is given.
    void SetMusic(std::unique_ptr<MusicSwitch> music);
    void OptionBtnClick();
    void RulesBtnClick();
    TSaveGameDlg& SaveGameDlg() { return *saveGame_; }
    TLoadGameDlg& LoadGameDlg() { return *loadGame_; }
    TLoadFilmDlg& LoadFilmDlg() { return *loadFilm_; }
    const FilmReplay& Replay() const { return replay_; }

    // The replay's part of each tick of the 10-millisecond timer: the next
    // letter of a running replay.
    void ReplayStep();
    // Whether the 10-millisecond timer is ticking: only while a film plays or
    // music is on.
    bool TimerRunning() const { return timer_.isActive(); }

    // The game's own level file as the start read it, for the first level.
    void UseLevelFileAsRead(std::shared_ptr<const LevelFile> levels);
    // Plays the levels of a collection file from its first level; false, with
    // a message and the levels as they were, when it cannot be read.
    bool OpenCollection(const QString& file);
    // Back to the game's own levels, at the level the settings keep.
    bool OpenOwnLevels();
    void CollectionsBtnClick();
    TCollectionsDlg& CollectionsDlg() { return *collectionsDlg_; }

    void UpdateCaption();
    void ApplyHints();

    // Ends the game at once, as closing does but without a question: the
    // settings and placement are written, sound and music stop, a named
    // game's progress is written and an unnamed game's solved levels are kept
    // for the next start. The caller then leaves the event loop.
    void EndWithoutQuestions();

    // GameView
    bool Ask(int number) override;
    bool AskText(int number, const std::string& text) override;
    void PlaySound(int number) override;
    int LanguageIndex() const override { return settings_.LanguageIndex; }
    void LevelLoaded(bool levelChanged) override;
    void BoardRestored(bool terrainChanged) override;
    void ButtonsChanged() override;
    void ShowLoadError(const std::string& message) override;
    void RefuseFeedback(int direction) override;
    void SelectionChanged(int previousFigure, int newFigure, bool newFirst) override;
    bool SaveFilm() override;
    void OnStep(const FigureStep& step) override { animator_->Step(step); }
    void OnBoxPush(const BoxPushEvent& push) override { animator_->BoxPush(push); }
    void OnBlockPush(const BlockPushEvent& push) override { animator_->BlockPush(push); }
    void OnTurnstileTurn(const TurnstileTurnEvent& turn) override { animator_->TurnstileTurn(turn); }
    void OnBlockSunk(const BlockSinkEvent& sink) override { animator_->BlockSunk(sink); }
    void OnBoxPushFinished() override {}
    void MarkChanged() override;

    StatusLine& Status() { return *status_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void WriteSettingsAndPlacement();
    void KeepProgressWithoutAsking();
    void OfferRecoveredProgress();
    void ConnectButtons();
    void InfoBtnClick();
    void BackgroundChanged();
    void NewBtnClick();
    void LoadBtnClick();
    void FilmBtnClick();

    // Saved games (the name of the game is kept as Windows-1252 in the board,
    // its file name is UTF-8).
    int ShowSaveDialog();
    bool AcceptGameName(const QString& typed);
    // Solved levels that are not in the game's file yet (any, when unnamed).
    bool HoldsUnsavedProgress();
    void OfferToSaveTheCurrentGame();
    QString LoadGameProgress();
    QString LoadBestResults();
    void SaveGameProgress();
    bool StorageCheck();
    void ShowFileError(const char* german, const char* english, const QString& detail);
    void RepaintBoard();
    void TimerTimer();
    void UpdateTimer();
    void ShowCanvas(const QRect& area);
    // Comforts: more keys (true when the key was taken), the status line, the box mark.
    bool ComfortKey(const QKeyEvent& event);
    void UpdateStatus();
    void DrawBoxMark();

    QString folder_;      // the game's own files (read only)
    QString saveFolder_;  // games and films: the player's, or the open collection's
    QString saveRoot_;    // the player's games and films
    int ownLevelCount_ = 0;
    MadeOnFirstUse<TCollectionsDlg> collectionsDlg_;
    bool LeaveLevelsInPlay();
    void RememberRecentCollection(const QString& file);
    QString collectionTitle_;
    QString collectionNote_;  // shown on the board when the collection starts
    void ShowCollectionNote();
    bool collectionOpen_ = false;
    QSettings& store_;
    Settings settings_;
    const DialogPictures& pictures_;
    bool firstShowPending_ = true;
    bool closing_ = false;
    bool ended_ = false;  // ended from outside

    std::unique_ptr<PlayController> game_;
    PlayField playField_;
    ToolBar* tools_;
    PlayFieldWidget* box_;
    StatusLine* status_;
    MadeOnFirstUse<TYesNoDlg> yesNo_;
    std::unique_ptr<MusicSwitch> musicSwitch_ = std::make_unique<NoMusic>();
    MadeOnFirstUse<TOptionDlg> optionDlg_;
    std::unique_ptr<HelpDisplay> help_;
    MadeOnFirstUse<TSaveGameDlg> saveGame_;
    MadeOnFirstUse<TLoadGameDlg> loadGame_;
    MadeOnFirstUse<TLoadFilmDlg> loadFilm_;
    FilmReplay replay_;
    bool saveConfirmed_ = false;     // the last save dialog ended with OK
    bool namingNewGame_ = false;     // the save dialog names a new game
    QString startUpProblem_;         // shown once the window is up
    QTimer timer_;
    QTimer restTimer_;  // lets the sound device close a while after the last sound
    FullScreenSwitch fullScreen_{*this};

    SilentAudioDevice silence_;
    AudioDevice& audio_;
    GameSounds sounds_;
    BackgroundMusic music_;
    std::unique_ptr<MoveAnimator> animator_;
    HintControl* hints_;
};

}  // namespace quendle
