// The main window's saved games and films: new and load game, the save
// dialog at exit, the film list and the replay driven by the timer.

#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "level/level_texts.h"
#include "store/best_file.h"
#include "store/film_file.h"
#include "store/film_list.h"
#include "store/progress_file.h"
#include "store/recovered_progress.h"
#include "ui/load_film_dialog.h"
#include "ui/load_game_dialog.h"
#include "ui/main_form.h"
#include "ui/messages.h"
#include "ui/save_game_dialog.h"
#include "ui/text_codec.h"
#include "ui/tool_bar.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// The file name of a game: its Windows-1252 name as UTF-8.
std::string FileNameOf(const std::string& gameName) {
    return FromWindows1252(gameName).toStdString();
}

// True when the game can keep the name in its Windows-1252 texts unchanged.
bool FitsTheGamesTexts(const QString& name) {
    return FromWindows1252(ToWindows1252(name)) == name;
}

}  // namespace

void TMainForm::ReplayStep() {
    if (firstShowPending_ || closing_) return;
    // The replay waits while a dialog is open, so that its own message never
    // comes up over the save or load dialog or the quit question.
    if (QApplication::activeModalWidget() != nullptr) return;
    // The moves draw themselves; a full repaint would turn the figure away
    // from the direction it went.
    // Faster paces show the moves without the pauses between their frames.
    animator_->SetPausesOn(!replay_.QuickMoves());
    const bool ran = replay_.Tick(*game_);
    animator_->SetPausesOn(true);
    if (ran) ButtonsChanged();
}

bool TMainForm::StorageCheck() {
    if (!IsOnDisc(saveFolder_.toStdString())) return true;
    yesNo_->AskText(kTextMessage,
                    InLanguage(settings_.LanguageIndex,
                               "Auf CD-Rom kann nichts gespeichert werden. Bitte installiere das Spiel auf "
                               "Deiner Festplatte.",
                               "I cannot store anything on a CD-Rom. Please install the game to your harddisk."));
    return false;
}

void TMainForm::ShowFileError(const char* german, const char* english, const QString& detail) {
    QMessageBox::warning(this, "Quendle", InLanguage(settings_.LanguageIndex, german, english) + "\n" + detail);
}

bool TMainForm::AcceptGameName(const QString& typed) {
    const int l = settings_.LanguageIndex;
    QString problem;
    if (!FitsTheGamesTexts(typed)) {
        problem = InLanguage(l, "Der Name enthält Zeichen, die das Spiel nicht speichern kann.",
                             "The name holds characters that the game cannot store.");
    } else {
        const GameNameProblem p = CheckGameName(typed.toStdString());
        problem = QString::fromStdString(GameNameProblemText(p, l));
    }
    if (!problem.isEmpty()) {
        yesNo_->AskText(kTextMessage, problem);
        return false;
    }
    // A new game under the name of a saved one would overwrite that game's
    // progress at exit with nothing solved.
    if (namingNewGame_ && !typed.isEmpty() &&
        std::filesystem::exists(ProgressFilePath(saveFolder_.toStdString(), typed.toStdString()))) {
        return yesNo_->AskText(
                   kTextQuestion,
                   InLanguage(l, "Ein Spiel \"%1\" gibt es schon. Soll es durch das neue Spiel ersetzt werden?",
                              "A game \"%1\" exists already. Shall the new game replace it?")
                       .arg(typed)) == TYesNoDlg::kYes;
    }
    return true;
}

int TMainForm::ShowSaveDialog() {
    Board& board = game_->board();
    QString name = FromWindows1252(board.GameName);
    const int result = saveGame_->Execute(name);
    saveConfirmed_ = result == TSaveGameDlg::kOk;
    if (saveConfirmed_) board.GameName = ToWindows1252(name);
    return result;
}

QString TMainForm::LoadGameProgress() {
    Board& board = game_->board();
    const QString name = FromWindows1252(board.GameName);
    const LoadedProgress progress = LoadProgress(saveFolder_.toStdString(), name.toStdString(), board.LevelCount);
    board.SolvedFlags = progress.flags;
    const int l = settings_.LanguageIndex;
    const QString bestProblem = LoadBestResults();
    const QString detail = QString::fromStdString(progress.detail);
    switch (progress.status) {
        case LoadedProgress::Status::Read:
        case LoadedProgress::Status::Unnamed:
            return bestProblem;
        case LoadedProgress::Status::Missing:
            // A game named but never saved: it is written under this name later.
            return InLanguage(l, "Das Spiel \"%1\" ist nicht gespeichert. Es beginnt ohne gelöste Stufen.",
                              "The game \"%1\" has not been saved. It starts with no level solved.")
                .arg(name);
        case LoadedProgress::Status::Unreadable:
            // Playing on under the name would overwrite the file at exit.
            board.GameName.clear();
            game_->SetBestResults({});
            return InLanguage(l,
                              "Das Spiel \"%1\" kann nicht gelesen werden (%2). Die Datei bleibt unverändert; "
                              "es geht mit einem unbenannten Spiel weiter.",
                              "The game \"%1\" cannot be read (%2). Its file is left as it is; play goes on with "
                              "an unnamed game.")
                .arg(name, detail);
        case LoadedProgress::Status::BadName:
            board.GameName.clear();
            game_->SetBestResults({});
            return InLanguage(l,
                              "\"%1\" kann kein Name eines Spiels sein: %2 Es geht mit einem unbenannten Spiel weiter.",
                              "\"%1\" cannot be the name of a game: %2 Play goes on with an unnamed game.")
                .arg(name, QString::fromStdString(GameNameProblemText(CheckGameName(name.toStdString()), l)));
    }
    return {};
}

void TMainForm::SaveGameProgress() {
    const Board& board = game_->board();
    if (!saveConfirmed_ || board.GameName.empty()) return;
    if (!StorageCheck()) return;
    try {
        SaveProgress(saveFolder_.toStdString(), FileNameOf(board.GameName), board.SolvedFlags);
    } catch (const ProgressError& e) {
        ShowFileError("Der Spielstand konnte nicht gespeichert werden:", "The game could not be saved:",
                      QString::fromStdString(e.what()));
        return;
    }
    try {
        WriteBestFile(BestFilePath(saveFolder_.toStdString(), FileNameOf(board.GameName)), game_->BestResults());
    } catch (const std::exception& e) {
        ShowFileError("Die Bestleistungen konnten nicht gespeichert werden:", "The best results could not be saved:",
                      QString::fromStdString(e.what()));
    }
}

// The best results of the current game; an unnamed game starts without any.
QString TMainForm::LoadBestResults() {
    const Board& board = game_->board();
    game_->SetBestResults({});
    if (board.GameName.empty()) return {};
    try {
        LoadedBest best = ReadBestFile(BestFilePath(saveFolder_.toStdString(), FileNameOf(board.GameName)));
        game_->SetBestResults(std::move(best.moves));
        if (best.problem.empty()) return {};
        return InLanguage(settings_.LanguageIndex, "Die Bestleistungen sind nur zum Teil lesbar:",
                          "The best results can be read only in part:") +
               "\n" + QString::fromStdString(best.problem);
    } catch (const std::exception&) {
        return {};  // a name that cannot be a file name: the progress reports it
    }
}

bool TMainForm::HoldsUnsavedProgress() {
    const Board& board = game_->board();
    if (board.GameName.empty()) return board.SolvedFlags.find('1') != std::string::npos;
    const LoadedProgress stored = LoadProgress(saveFolder_.toStdString(), FileNameOf(board.GameName), board.LevelCount);
    return PaddedProgress(board.SolvedFlags, board.LevelCount) != stored.flags;
}

void TMainForm::OfferToSaveTheCurrentGame() {
    if (!HoldsUnsavedProgress()) return;
    ShowSaveDialog();
    SaveGameProgress();
}

void TMainForm::KeepProgressWithoutAsking() {
    const Board& board = game_->board();
    if (IsOnDisc(saveFolder_.toStdString())) return;
    try {
        if (!board.GameName.empty())
            SaveProgress(saveFolder_.toStdString(), FileNameOf(board.GameName), board.SolvedFlags);
        else if (board.SolvedFlags.find('1') != std::string::npos)
            KeepRecoveredProgress(saveFolder_.toStdString(), board.SolvedFlags);
    } catch (const ProgressError& e) {
        // No one may be there to read a message.
        qWarning("%s", e.what());
    }
}

void TMainForm::OfferRecoveredProgress() {
    Board& board = game_->board();
    if (!board.GameName.empty()) return;  // kept until an unnamed game can take it
    const std::optional<std::string> kept = TakeRecoveredProgress(saveFolder_.toStdString(), board.LevelCount);
    if (!kept) return;
    board.SolvedFlags = *kept;
    yesNo_->AskText(kTextMessage,
                    InLanguage(settings_.LanguageIndex,
                               "Das Spiel wurde zuletzt von außen beendet. Die gelösten Stufen des unbenannten "
                               "Spiels sind wieder da. Gib ihm einen Namen, um sie zu speichern.",
                               "The game was last ended from outside. The levels the unnamed game had solved are "
                               "back. Give it a name to keep them."));
    ShowSaveDialog();
    SaveGameProgress();
    UpdateCaption();
}

void TMainForm::NewBtnClick() {
    Board& board = game_->board();
    OfferToSaveTheCurrentGame();
    const std::string remembered = board.GameName;
    board.GameName.clear();  // the dialog opens with an empty name field
    namingNewGame_ = true;
    const int result = ShowSaveDialog();
    namingNewGame_ = false;
    if (result == TSaveGameDlg::kOk) {
        board.SolvedFlags.assign(static_cast<std::size_t>(board.LevelCount), '0');
        game_->SetBestResults({});
    } else
        board.GameName = remembered;
    board.LevelNumber = 1;
    game_->StartLevel(true);
}

void TMainForm::LoadBtnClick() {
    Board& board = game_->board();
    // A named game is offered for saving as always; an unnamed one only when
    // it has something to lose.
    if (!board.GameName.empty() || HoldsUnsavedProgress()) {
        ShowSaveDialog();
        SaveGameProgress();
    }
    QStringList names;
    for (const std::string& name : ListSavedGames(saveFolder_.toStdString())) {
        const QString shown = QString::fromStdString(name);
        if (FitsTheGamesTexts(shown)) names << shown;
    }
    QString chosen;
    if (loadGame_->Execute(names, chosen) != TLoadGameDlg::kOk) return;
    board.GameName = ToWindows1252(chosen);
    const QString problem = LoadGameProgress();
    UpdateCaption();
    if (!problem.isEmpty()) QMessageBox::warning(this, "Quendle", problem);
}

void TMainForm::FilmBtnClick() {
    Board& board = game_->board();
    if (board.PlayState == kReplayRunning) {
        replay_.Stop(*game_);
        return;
    }
    const std::filesystem::path filmFile = FilmFilePath(saveFolder_.toStdString(), board.LevelNumber);
    const auto readFilms = [&](std::vector<Film>& films) {
        try {
            films = ReadFilms(filmFile);
            return true;
        } catch (const std::exception& e) {
            ShowFileError("Die Lösungen können nicht gelesen werden:", "The solutions cannot be read:",
                          FromWindows1252(e.what()));
            return false;
        }
    };
    std::vector<Film> films;
    if (!readFilms(films)) return;
    QStringList entries;
    for (const std::string& entry : FilmListEntries(board.StoredSolution, films, settings_.LanguageIndex))
        entries << FromWindows1252(entry);
    QStringList shown = entries;
    if (const std::optional<std::size_t> shortest = ShortestFilmEntry(board.StoredSolution, films))
        shown[static_cast<qsizetype>(*shortest)] +=
            InLanguage(settings_.LanguageIndex, "   (kürzeste)", "   (shortest)");
    int position = -1;
    if (loadFilm_->Execute(shown, position) != TLoadFilmDlg::kOk) return;
    // The file is read again: a film may have been added meanwhile.
    if (!readFilms(films)) return;
    const std::optional<std::string> moves = ChosenFilmMoves(board.StoredSolution, films, position);
    if (!moves) {
        yesNo_->AskText(kTextMessage, InLanguage(settings_.LanguageIndex, "Diese Lösung gibt es nicht mehr.",
                                                 "That solution is no longer there."));
        return;
    }
    replay_.Start(*game_, *moves, ToWindows1252(entries.value(position)));
    ButtonsChanged();
}

}  // namespace quendle
