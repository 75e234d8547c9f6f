/*
 * Builds and runs the game's main window, with the tool bar, the play-field widget and the status
 * line stacked in one layout. A PlayController holds the board and the game, a MoveAnimator draws
 * moves into the play field's canvas, and HintControl handles hints. Mouse input, keys and
 * tool-bar clicks go to the controller; afterwards hints_->PositionChanged and ButtonsChanged
 * refresh the hints, buttons, status and film timer. Until the first showing, firstShowPending_
 * blocks input and painting, and closing_ blocks them again once closing starts. Dialogs are made
 * on first use, and the settings are written back at the end.
 */
#include "ui/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>

#include "level/level_texts.h"
#include "media/help_display.h"
#include "media/help_window.h"
#include "ui/collections_dialog.h"
#include "ui/hint_control.h"
#include "store/film_file.h"
#include "ui/info_dialog.h"
#include "ui/load_film_dialog.h"
#include "ui/load_game_dialog.h"
#include "ui/messages.h"
#include "ui/option_dialog.h"
#include "ui/play_field_widget.h"
#include "ui/save_game_dialog.h"
#include "ui/status_line.h"
#include "ui/text_codec.h"
#include "ui/tongue_dialog.h"
#include "ui/tool_bar.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// The options dialog's music row, on the game's background music.
class BackgroundMusicSwitch final : public MusicSwitch {
public:
    // Lets the options dialog check whether music is available and switch it on the game's
    // background music.
    explicit BackgroundMusicSwitch(BackgroundMusic& music) : music_(music) {}
    bool MusicAvailable() const override { return music_.Available(); }
    std::string CurrentFileName() const override { return music_.CurrentFileName(); }
    // The argument is not used. Each call steps the music's own cycle and reports whether music is
    // on afterwards.
    bool CycleMusic(bool) override {
        music_.Cycle();
        return music_.On();
    }

private:
    BackgroundMusic& music_;
};

// Maps a Qt key code to the game's keys. nullopt means the press is swallowed without any game
// action, and any key not listed becomes Other.
std::optional<GameKey> GameKeyOf(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return GameKey::Enter;
    case Qt::Key_Backspace: return GameKey::Backspace;
    case Qt::Key_Space: return GameKey::Space;
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Down: return GameKey::Down;
    // A modifier alone is no input of the game.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return std::nullopt;
    // Other still reaches FormKeyDown, so every ordinary key is passed to the game.
    default: return GameKey::Other;
    }
}

}  // namespace

// saveFolder_ falls back to the program folder when no save folder is given, and saveRoot_ is
// built from it, so saveRoot_ must be initialized after saveFolder_. When audio is null, audio_
// refers to silence_, and both sounds_ and music_ are built on audio_.
TMainForm::TMainForm(const QString& programFolder, QSettings& store, int levelCount, const DialogPictures& pictures,
                     AudioDevice* audio, const QString& saveFolder)
    : folder_(programFolder),
      saveFolder_(saveFolder.isEmpty() ? programFolder : saveFolder),
      saveRoot_(saveFolder_),
      ownLevelCount_(levelCount),
      store_(store),
      pictures_(pictures),
      audio_(audio != nullptr ? *audio : silence_),
      sounds_(audio_),
      music_(audio_) {
    setWindowTitle("Quendle V2.3");
    // Read first: the sound, music, level, game name and language choices below all come from
    // settings_.
    settings_ = ReadSettings(store_);
    // Without an output device there is nothing to load the waves for.
    if (audio_.HasWaveOutput()) {
        // Load returns a list of problem texts. Each one is only logged, so missing waves do not
        // stop the start.
        for (const std::string& problem : sounds_.Load(programFolder.toStdString() + "/sounds"))
            qWarning("%s", problem.c_str());
    }
    music_.Start(programFolder.toStdString(), settings_.MusicOn);
    // The mixer tells from its own thread that the music ended; the answer is
    // given here, in the window's thread.
    audio_.SetMusicEnded([this] {
        // Queued so that KeepPlaying runs in the window's thread. The closing_ check keeps the
        // music from starting again once the window is shutting down.
        QMetaObject::invokeMethod(
            this, [this] { if (!closing_) music_.KeepPlaying(); }, Qt::QueuedConnection);
    });
    // Held as a pointer so that SetMusic can replace it. The options dialog gets whichever switch
    // is current when it is made.
    musicSwitch_ = std::make_unique<BackgroundMusicSwitch>(music_);

    // The current time in milliseconds, cut to 32 bits, is passed to the controller.
    game_ = std::make_unique<PlayController>(*this, programFolder.toStdString(),
                                             static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()),
                                             saveFolder_.toStdString());
    // The animator draws into playField_, shows each changed area at once through ShowCanvas and
    // plays its sounds through PlaySound.
    animator_ = std::make_unique<MoveAnimator>(
        playField_, game_->board(), [this](const QRect& area) { ShowCanvas(area); },
        [this](int number) { PlaySound(number); });
    Board& board = game_->board();
    board.LevelCount = levelCount;
    board.LevelNumber = ClampLevel(settings_.LevelNumber, levelCount);
    // Decoded on the side while the window is made; the first board waits for them.
    PlayField::DecodeTexturesAhead(board.LevelNumber);
    board.GameName = BoardGameName(settings_.GameName);

    // Games and films are kept in the save folder, unless it lies on a disc.
    if (!IsOnDisc(saveFolder_.toStdString())) {
        QDir(saveFolder_).mkpath("games");
        QDir(saveFolder_).mkpath("films");
    }
    // A problem reading the progress is kept and shown only after the first showing, once the
    // window is visible.
    startUpProblem_ = LoadGameProgress();
    // A non-empty stored name that BoardGameName turns into an empty one cannot be used. This
    // message replaces any progress problem from the line before.
    if (!settings_.GameName.isEmpty() && BoardGameName(settings_.GameName).empty())
        startUpProblem_ = InLanguage(settings_.LanguageIndex,
                                     "Der Name des Spiels in den Einstellungen ist nicht verwendbar (mehr als 64 "
                                     "Zeichen oder Zeichen, die das Spiel nicht speichern kann). Es geht mit einem "
                                     "unbenannten Spiel weiter; die Einstellung bleibt erhalten.",
                                     "The game name in the settings cannot be used (more than 64 characters, or "
                                     "characters the game cannot store). Play goes on with an unnamed game; the "
                                     "setting is kept.");

    // A black central widget holds the tool bar, the play field and the status line, stacked with
    // no margins or gaps.
    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    QPalette black = central->palette();
    black.setColor(QPalette::Window, Qt::black);
    central->setPalette(black);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tools_ = new ToolBar(pictures_, central);
    box_ = new PlayFieldWidget(central);
    status_ = new StatusLine(central);
    layout->addWidget(tools_);
    layout->addWidget(box_);
    layout->addWidget(status_);
    setCentralWidget(central);
    // Wide enough for the hint and collections buttons beside the level selector.
    setMinimumSize(854, 560);
    resize(855, 600);

    // The same sheet index goes to the play field and the tool bar, so both show the same
    // background.
    playField_.SetBackgroundSheet(pictures_.Get("main/background"));
    playField_.SetBackgroundIndex(settings_.BackgroundIndex);
    tools_->SetBackgroundIndex(settings_.BackgroundIndex);

    // The widget is handed the play field's canvas, which FormPaint and the animator draw into.
    box_->SetCanvas(&playField_.Canvas());
    connect(box_, &PlayFieldWidget::MouseDown, this, [this](int x, int y) {
        // Input is ignored before the first showing, when no level has been started, and again
        // once closing has begun.
        if (firstShowPending_ || closing_) return;
        // The moves draw themselves; a full repaint here would turn the figure
        // away from the direction it went.
        game_->BoxMouseDown(x, y);
        hints_->PositionChanged();
        ButtonsChanged();
    });
    connect(box_, &PlayFieldWidget::MouseUp, this, [this](int x, int y) {
        if (firstShowPending_ || closing_) return;
        game_->BoxMouseUp(x, y);
        hints_->PositionChanged();
        ButtonsChanged();
    });
    connect(box_, &PlayFieldWidget::Resized, this, [this](QSize size) {
        if (firstShowPending_ || closing_) return;
        // A resize lays the play field out again for the new size and then repaints the whole
        // board.
        playField_.FormResize(game_->board(), size);
        RepaintBoard();
    });

    // The dialogs are made when first opened.
    yesNo_ = MadeOnFirstUse<TYesNoDlg>([this] { return new TYesNoDlg(pictures_, settings_.LanguageIndex, this); });
    // The language and background signals are connected when the dialog is made, so they exist
    // only after the options are first opened.
    optionDlg_ = MadeOnFirstUse<TOptionDlg>([this] {
        auto* dialog = new TOptionDlg(pictures_, settings_, *musicSwitch_, this);
        connect(dialog, &TOptionDlg::LanguageChanged, this, [this] {
            ApplyHints();
            UpdateCaption();
        });
        connect(dialog, &TOptionDlg::BackgroundChanged, this, &TMainForm::BackgroundChanged);
        return dialog;
    });
    // The help display is made now, but RulesBtnClick treats its window as made only when help is
    // first shown.
    help_ = std::make_unique<HelpDisplay>(QDir(programFolder).filePath("qndl.qch"), HelpDisplay::DefaultCollectionFile());
    saveGame_ = MadeOnFirstUse<TSaveGameDlg>([this] {
        auto* dialog = new TSaveGameDlg(pictures_, settings_.LanguageIndex, this);
        // Typed names go through AcceptGameName before the save dialog takes them.
        dialog->SetNameCheck([this](const QString& typed) { return AcceptGameName(typed); });
        return dialog;
    });
    loadFilm_ =
        MadeOnFirstUse<TLoadFilmDlg>([this] { return new TLoadFilmDlg(pictures_, settings_.LanguageIndex, this); });
    loadGame_ =
        MadeOnFirstUse<TLoadGameDlg>([this] { return new TLoadGameDlg(pictures_, settings_.LanguageIndex, this); });
    collectionsDlg_ = MadeOnFirstUse<TCollectionsDlg>(
        [this] { return new TCollectionsDlg(pictures_, settings_.LanguageIndex, this); });
    // The language is read through a function, so hint texts follow a language chosen later.
    hints_ = new HintControl(box_, *game_, [this] { return settings_.LanguageIndex; }, this);
    connect(hints_, &HintControl::SolutionReady, this, [this](const std::string& letters) {
        // Played as a film from the level's start through the player's moves.
        replay_.Start(*game_, game_->board().MoveRecord + letters);
        // Once replay_ is busy, ButtonsChanged reaches UpdateTimer, which starts the film timer.
        ButtonsChanged();
    });
    ConnectButtons();
    ApplyHints();
    // Filtering the whole application lets eventFilter see key presses whichever child has the
    // focus. The destructor removes the filter.
    qApp->installEventFilter(this);

    // The timer starts with the first showing, and only when it has work.
    connect(&timer_, &QTimer::timeout, this, &TMainForm::TimerTimer);
    // Each 10 ms tick advances the film by one step.
    timer_.setInterval(10);
    // audio_.Rest runs three seconds after the last restart. PlaySound, OptionBtnClick and
    // FormShow each restart it.
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(3000);
    connect(&restTimer_, &QTimer::timeout, this, [this] { audio_.Rest(); });
}

TMainForm::~TMainForm() {
    // The music-ended callback captures this, so it is cleared before the window goes away.
    audio_.SetMusicEnded({});
    qApp->removeEventFilter(this);
}

void TMainForm::ConnectButtons() {
    ToolBar& t = *tools_;
    PlayController& g = *game_;
    // Used for the buttons that change the game: after the action, the buttons, status and timer
    // are refreshed and the board is repainted. Buttons that open windows, ask for a hint or exit
    // are connected without this refresh.
    const auto on = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::clicked, this, [this, action] {
            action();
            ButtonsChanged();
            RepaintBoard();
        });
    };
    on(t.StartBtn, [&g] { g.StartBtnClick(); });
    // Next moves one level up, the same as the level-up-by-one button.
    on(t.NextBtn, [&g] { g.LevelBtnClick(LevelButton::Up1); });
    on(t.BackBtn, [&g] { g.BackBtnClick(); });
    on(t.Level1UpBtn, [&g] { g.LevelBtnClick(LevelButton::Up1); });
    on(t.Level10UpBtn, [&g] { g.LevelBtnClick(LevelButton::Up10); });
    on(t.Level100UpBtn, [&g] { g.LevelBtnClick(LevelButton::Up100); });
    on(t.Level1DnBtn, [&g] { g.LevelBtnClick(LevelButton::Down1); });
    on(t.Level10DnBtn, [&g] { g.LevelBtnClick(LevelButton::Down10); });
    on(t.Level100DnBtn, [&g] { g.LevelBtnClick(LevelButton::Down100); });
    on(t.UnSolvedUpBtn, [&g] { g.UnsolvedBtnClick(true); });
    on(t.UnSolvedDnBtn, [&g] { g.UnsolvedBtnClick(false); });
    on(t.NewBtn, [this] { NewBtnClick(); });
    on(t.LoadBtn, [this] { LoadBtnClick(); });
    on(t.FilmBtn, [this] { FilmBtnClick(); });
    connect(t.InfoBtn, &QAbstractButton::clicked, this, [this] { InfoBtnClick(); });
    connect(t.OptionBtn, &QAbstractButton::clicked, this, [this] { OptionBtnClick(); });
    connect(t.RulesBtn, &QAbstractButton::clicked, this, [this] { RulesBtnClick(); });
    connect(t.ExitBtn, &QAbstractButton::clicked, this, [this] { close(); });
    connect(t.CollectionsBtn, &QAbstractButton::clicked, this, [this] { CollectionsBtnClick(); });
    connect(t.HintBtn, &QAbstractButton::clicked, this, [this] {
        // Holding Shift while clicking sets the flag passed to RequestHint, as Shift does with the
        // H key.
        hints_->RequestHint(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
}

void TMainForm::ApplyHints() { tools_->ApplyHints(settings_.LanguageIndex); }

void TMainForm::UpdateCaption() {
    QString caption = FromWindows1252(CaptionText(game_->board(), settings_.LanguageIndex));
    // When a collection is open, its title is inserted after the first separator, so "A  -  B"
    // becomes "A  -  Title  -  B".
    if (collectionOpen_) caption.insert(caption.indexOf("  -  ") + 5, collectionTitle_ + "  -  ");
    setWindowTitle(caption);
}

void TMainForm::UseLevelFileAsRead(std::shared_ptr<const LevelFile> levels) {
    game_->UseLevelFileAsRead(std::move(levels));
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first showing starts the game. Later show events only pass through to the base
    // class.
    if (firstShowPending_) FormShow();
}

// The order matters. The placement is restored first. When LanguageIndex is -1 no language has
// been chosen, so the language dialog comes next and the tool-bar hints follow it. The board's
// piece counts and cell size are set to zero before the first level starts. The messages come
// last, over the finished board.
void TMainForm::FormShow() {
    store_.beginGroup(kPlacementGroup);
    restoreGeometry(store_.value("geometry").toByteArray());
    store_.endGroup();
    if (settings_.LanguageIndex == -1) {
        TTongueDlg(pictures_, settings_.LanguageIndex, this).exec();
        ApplyHints();
    }
    Board& board = game_->board();
    board.BoxCount = board.BlockCount = board.TurnstileCount = board.CursorCount = 0;
    board.CellSize = 0;
    // Cleared before StartLevel, because RepaintBoard and the input handlers do nothing while
    // firstShowPending_ is set.
    firstShowPending_ = false;
    game_->StartLevel(false);
    music_.KeepPlaying();
    UpdateTimer();
    restTimer_.start();
    ShowCollectionNote();
    if (!startUpProblem_.isEmpty()) {
        QMessageBox::warning(this, "Quendle", startUpProblem_);
        startUpProblem_.clear();
    }
    OfferRecoveredProgress();
}

void TMainForm::LevelLoaded(bool levelChanged) {
    hints_->LevelChanged();
    // On a new level the old piece sprites are released before the board is set up for the
    // widget's device size.
    if (levelChanged) playField_.ReleasePieceSprites();
    playField_.SetUpBoard(game_->board(), box_->DeviceSize());
    UpdateCaption();
    tools_->ShowLevelDigits(game_->board().LevelNumber);
    RepaintBoard();
}

void TMainForm::BoardRestored(bool terrainChanged) {
    // Water that came back under a block needs the board picture drawn anew.
    if (terrainChanged) playField_.SetUpBoard(game_->board());
    hints_->PositionChanged();
    RepaintBoard();
}

// Runs after each input. HintBtn is enabled only in the kLevelStarted and kMovesMade play states.
void TMainForm::ButtonsChanged() {
    tools_->StartBtn->setEnabled(game_->StartEnabled());
    tools_->BackBtn->setEnabled(game_->BackEnabled());
    tools_->FilmBtn->setEnabled(game_->FilmEnabled());
    const std::uint8_t state = game_->board().PlayState;
    tools_->HintBtn->setEnabled(state == kLevelStarted || state == kMovesMade);
    UpdateStatus();
    UpdateTimer();
}

void TMainForm::UpdateTimer() {
    // An idle game sleeps: the timer ticks only while a film plays. Music
    // keeps going by itself and tells when it ended.
    const bool needed = !firstShowPending_ && !closing_ &&
                        (game_->board().PlayState == kReplayRunning || replay_.Busy());
    if (needed && !timer_.isActive()) timer_.start();
    if (!needed && timer_.isActive()) timer_.stop();
}

// Full redraw: the play field paints the board into the canvas, the box mark is drawn over it, and
// repaint shows the result at once rather than queuing an update.
void TMainForm::RepaintBoard() {
    if (firstShowPending_ || closing_) return;
    playField_.FormPaint(game_->board());
    DrawBoxMark();
    box_->repaint();
}

bool TMainForm::Ask(int number) {
    RepaintBoard();  // the player sees the position the question is about
    return yesNo_->Ask(number) == TYesNoDlg::kYes;
}

bool TMainForm::AskText(int number, const std::string& text) {
    RepaintBoard();
    return yesNo_->AskText(number, QString::fromStdString(text)) == TYesNoDlg::kYes;
}

void TMainForm::PlaySound(int number) {
    sounds_.PlaySound(number, settings_.SoundOn);
    // Every sound restarts the three-second rest timer, so audio_.Rest follows only three quiet
    // seconds.
    restTimer_.start();
}

void TMainForm::TimerTimer() {
    // Each tick advances the replay one step. UpdateTimer then stops the timer once neither the
    // replay state nor replay_ needs it.
    ReplayStep();
    UpdateTimer();
}

void TMainForm::ShowCanvas(const QRect& area) {
    // Drawn straight into the canvas during a move: shown now, not when the
    // event loop comes round again, which it does not until the move is over.
    if (!area.isEmpty()) box_->repaint(box_->WidgetArea(area));
}

void TMainForm::ShowLoadError(const std::string& message) {
    // The controller's message is in Windows-1252 and is converted before it is shown.
    QMessageBox::warning(this, "Quendle",
                         InLanguage(settings_.LanguageIndex, "Die Stufe kann nicht geladen werden:",
                                    "The level cannot be loaded:") +
                             "\n" + FromWindows1252(message));
}

void TMainForm::RefuseFeedback(int direction) { animator_->RefuseFeedback(direction); }

void TMainForm::SelectionChanged(int previousFigure, int newFigure, bool newFirst) {
    animator_->SelectionChanged(previousFigure, newFigure, newFirst);
}

// Appends the current move record to the level's film file under the game's name, or under
// kUnnamedAuthor for an unnamed game. It returns false with no message of its own when
// StorageCheck refuses, and false with a warning when the append throws.
bool TMainForm::SaveFilm() {
    const std::filesystem::path folder = saveFolder_.toStdString();
    const int l = settings_.LanguageIndex;
    if (!StorageCheck()) return false;
    const Board& board = game_->board();
    try {
        AppendFilm(FilmFilePath(folder, board.LevelNumber),
                   {board.GameName.empty() ? kUnnamedAuthor : board.GameName, board.MoveRecord});
    } catch (const std::exception& e) {
        QMessageBox::warning(this, "Quendle",
                             InLanguage(l, "Die Lösung konnte nicht gespeichert werden:",
                                        "The solution could not be saved:") +
                                 "\n" + QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

// A new dialog is built on each click, unlike the dialogs that are made on first use.
void TMainForm::InfoBtnClick() { TInfoDlg(pictures_, settings_.LanguageIndex, this).Execute(); }

void TMainForm::SetMusic(std::unique_ptr<MusicSwitch> music) {
    musicSwitch_ = std::move(music);
    // An options dialog that already exists gets the new switch now; one not yet made picks it up
    // when it is made.
    if (optionDlg_.Made()) optionDlg_->SetMusic(*musicSwitch_);
}

void TMainForm::OptionBtnClick() {
    optionDlg_->Execute();
    UpdateTimer();  // the music may have been switched
    // Restarted so that audio_.Rest waits three seconds from the moment the dialog closes.
    restTimer_.start();
}

void TMainForm::BackgroundChanged() {
    playField_.SetBackgroundIndex(settings_.BackgroundIndex);
    tools_->SetBackgroundIndex(settings_.BackgroundIndex);
    // The board is set up again only between the first showing and closing; RepaintBoard checks
    // the same flags itself.
    if (!firstShowPending_ && !closing_) playField_.SetUpBoard(game_->board(), box_->DeviceSize());
    RepaintBoard();
    tools_->repaint();
    ApplyHints();
}

// The help topic and any failure text follow the current language. The stored window size is
// applied only when the help window is first made, so resizing it later in the session is kept.
void TMainForm::RulesBtnClick() {
    const int l = settings_.LanguageIndex;
    const bool firstTime = help_->Window() == nullptr;
    const HelpDisplay::Failure failure = help_->ShowTopic(HelpDisplay::TopicFor(l), l);
    if (firstTime && help_->Window() != nullptr) {
        // The size the player gave the help window last time.
        const QSize size = store_.value(QString(kPlacementGroup) + "/help-size").toSize();
        if (size.isValid()) help_->Window()->resize(size);
    }
    // A failure is shown through the yes/no dialog, as the text message kTextMessage.
    if (failure != HelpDisplay::Failure::None) yesNo_->AskText(kTextMessage, help_->FailureText(failure, l));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key first, whichever control has the focus.
    const auto* target = qobject_cast<QWidget*>(watched);
    // Takes key presses for this window while no modal dialog is open and the game is running. H
    // asks for a hint, with Shift passed on. Keys that ComfortKey handles stop there. Others go to
    // the game through GameKeyOf. Every one of these presses is swallowed, a lone modifier
    // included, so child widgets never see it.
    if (event->type() == QEvent::KeyPress && target != nullptr && target->window() == this &&
        QApplication::activeModalWidget() == nullptr && !firstShowPending_ && !closing_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_H) {
            hints_->RequestHint(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (ComfortKey(*key)) {
            hints_->PositionChanged();
            return true;
        }
        if (const std::optional<GameKey> k = GameKeyOf(key->key())) {
            game_->FormKeyDown(*k);
            hints_->PositionChanged();
            ButtonsChanged();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A close that arrives while closing is already under way is accepted at once, so the question
    // and the saving run only once.
    if (closing_) {
        event->accept();
        return;
    }
    // A No answer keeps the window open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TMainForm::FormCloseQuery() {
    // Asks question number 3 first. Full-screen, maximized and minimized states are left whatever
    // the answer, so the geometry saved later is the normal window's.
    const bool yes = Ask(3);
    fullScreen_.Leave();  // the window's own place is what is kept
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    return yes;
}

void TMainForm::FormClose() {
    // Set first, so input, repaints and restarting the music stop while the save dialog and the
    // progress saving run.
    closing_ = true;
    timer_.stop();
    ShowSaveDialog();
    SaveGameProgress();
    help_->Close();
    WriteSettingsAndPlacement();
}

void TMainForm::EndWithoutQuestions() {
    // Ends without any dialog. ended_ makes a second call do nothing. Unlike FormClose, this path
    // stops sound and music itself.
    if (ended_) return;
    ended_ = closing_ = true;
    timer_.stop();
    KeepProgressWithoutAsking();
    help_->Close();
    audio_.StopWave();
    music_.Stop();
    WriteSettingsAndPlacement();
}

void TMainForm::WriteSettingsAndPlacement() {
    settings_.MusicOn = music_.On();
    const Board& board = game_->board();
    // The level number is stored only when no collection is open, so a collection's level does not
    // replace the player's place in the game's own levels.
    if (!collectionOpen_) settings_.LevelNumber = board.LevelNumber;
    // A stored name the game could not take stays as it is while the game
    // is unchanged.
    if (board.GameName != BoardGameName(settings_.GameName)) settings_.GameName = FromWindows1252(board.GameName);
    bool written = WriteSettings(store_, settings_);
    store_.beginGroup(kPlacementGroup);
    store_.setValue("geometry", saveGeometry());
    if (const HelpWindow* help = help_->Window()) store_.setValue("help-size", help->size());
    store_.endGroup();
    store_.sync();
    // A failed write, or a QSettings error after sync, leads to one error message that names the
    // settings file.
    written = written && store_.status() == QSettings::NoError;
    if (!written)
        ShowFileError("Die Einstellungen konnten nicht gespeichert werden:", "The settings could not be saved:",
                      store_.fileName());
}

}  // namespace quendle
