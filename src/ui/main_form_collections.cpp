// Collections: level files the player opens besides the game's own. Each
// keeps its saved games and films in a folder of its own.

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "level/level_collection.h"
#include "level/level_error.h"
#include "store/collection_folder.h"
#include "store/film_file.h"
#include "store/progress_file.h"
#include "ui/collections_dialog.h"
#include "ui/hint_control.h"
#include "ui/main_form.h"
#include "ui/messages.h"
#include "ui/text_codec.h"

namespace quendle {

bool TMainForm::OpenCollection(const QString& file) {
    const int l = settings_.LanguageIndex;
    const auto tell = [this](const QString& text) {
        if (firstShowPending_)
            startUpProblem_ += (startUpProblem_.isEmpty() ? "" : "\n\n") + text;
        else
            QMessageBox::warning(this, "Quendle", text);
    };
    const std::filesystem::path path = file.toStdString();
    LevelCollection collection;
    try {
        collection = ReadCollection(path);
    } catch (const LevelError& e) {
        tell(InLanguage(l, "Die Sammlung kann nicht geöffnet werden:", "The collection cannot be opened:") + "\n" +
             QString::fromStdString(e.what()));
        return false;
    }
    if (!LeaveLevelsInPlay()) return false;

    const std::filesystem::path store = CollectionFolder(saveRoot_.toStdString(), path);
    if (!IsOnDisc(saveRoot_.toStdString())) {
        QDir().mkpath(QString::fromStdString((store / "games").string()));
        QDir().mkpath(QString::fromStdString((store / "films").string()));
    }
    const int count = collection.levelCount;
    collectionTitle_ = QString::fromStdString(collection.title);
    game_->UseCollection(std::make_shared<const LevelFile>(std::move(collection.file)), store);
    saveFolder_ = QString::fromStdString(store.string());
    collectionOpen_ = true;

    Board& board = game_->board();
    board.LevelCount = count;
    board.LevelNumber = 1;
    // What the game's own progress said at start-up no longer matters.
    if (firstShowPending_) startUpProblem_.clear();
    // A game that never played this collection simply starts it: only a
    // progress file that is there and cannot be read is worth a word.
    bool played = false;
    try {
        std::error_code ec;
        played = std::filesystem::exists(ProgressFilePath(store, FromWindows1252(board.GameName).toStdString()), ec);
    } catch (const ProgressError&) {
        played = true;  // the name itself is the problem: told as it is
    }
    const QString problem = LoadGameProgress();
    if (played && !problem.isEmpty()) tell(problem);
    // A note on the board, not a question: it comes with every start of the collection.
    collectionNote_.clear();
    if (!collection.skipped.empty()) {
        collectionNote_ = InLanguage(l, "Diese Stufen passen nicht auf das Spielfeld und fehlen:",
                                     "These levels do not fit the board and are left out:");
        for (const std::string& skipped : collection.skipped) collectionNote_ += "\n" + QString::fromStdString(skipped);
    }
    if (!firstShowPending_) {
        board.PlayState = kLevelStarted;
        game_->StartLevel(true);
        ShowCollectionNote();
    }
    UpdateCaption();
    RememberRecentCollection(file);
    return true;
}

bool TMainForm::LeaveLevelsInPlay() {
    if (firstShowPending_) return true;
    // Leaving a level with moves made needs the player's word, as any level change does.
    if (game_->board().PlayState == kMovesMade && !Ask(2)) return false;
    if (game_->board().PlayState == kReplayRunning) replay_.Stop(*game_);
    // A named game keeps what was solved here before other levels take the board.
    if (!game_->board().GameName.empty()) {
        const bool confirmed = saveConfirmed_;
        saveConfirmed_ = true;
        SaveGameProgress();
        saveConfirmed_ = confirmed;
    }
    return true;
}

bool TMainForm::OpenOwnLevels() {
    if (!LeaveLevelsInPlay()) return false;
    game_->UseCollection(nullptr, saveRoot_.toStdString());
    saveFolder_ = saveRoot_;
    collectionOpen_ = false;
    collectionTitle_.clear();
    collectionNote_.clear();
    Board& board = game_->board();
    board.LevelCount = ownLevelCount_;
    board.LevelNumber = ClampLevel(settings_.LevelNumber, ownLevelCount_);
    const QString problem = LoadGameProgress();
    board.PlayState = kLevelStarted;
    game_->StartLevel(true);
    UpdateCaption();
    if (!problem.isEmpty()) QMessageBox::warning(this, "Quendle", problem);
    return true;
}

namespace {

constexpr const char* kRecentKey = "collections/recent";
constexpr int kRecentCount = 8;

struct ShippedCollection {
    const char* file;
    const char* title;
    const char* german;
    const char* english;
};

const ShippedCollection kShipped[] = {
    {"microban1.xsb", "Microban I",
     "155 Stufen von David W. Skinner, frei weiterzugeben mit Nennung des Autors (collections/CREDITS.txt).",
     "155 levels by David W. Skinner, freely distributable with credit (collections/CREDITS.txt)."},
};

}  // namespace

void TMainForm::RememberRecentCollection(const QString& file) {
    const QString full = QFileInfo(file).absoluteFilePath();
    QStringList recent = store_.value(kRecentKey).toStringList();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kRecentCount) recent.removeLast();
    store_.setValue(kRecentKey, recent);
}

void TMainForm::CollectionsBtnClick() {
    const int l = settings_.LanguageIndex;
    QList<CollectionEntry> entries{
        {InLanguage(l, "Quendle: die Stufen des Spiels", "Quendle: the game's own levels"), {}, {}}};
    const QDir shipped(QDir(folder_).filePath("collections"));
    QStringList shippedFiles;
    for (const ShippedCollection& c : kShipped) {
        if (!shipped.exists(c.file)) continue;
        shippedFiles << shipped.absoluteFilePath(c.file);
        entries.push_back({QString::fromUtf8(c.title), shippedFiles.back(), InLanguage(l, c.german, c.english)});
    }
    for (const QString& file : store_.value(kRecentKey).toStringList()) {
        if (shippedFiles.contains(file) || !QFileInfo::exists(file)) continue;
        entries.push_back({QFileInfo(file).fileName(), file, file});
    }
    QString chosen;
    if (collectionsDlg_->Execute(entries, chosen) != TCollectionsDlg::kOk) return;
    if (chosen.isEmpty())
        OpenOwnLevels();
    else
        OpenCollection(chosen);
    ButtonsChanged();
}

void TMainForm::ShowCollectionNote() {
    if (!collectionNote_.isEmpty()) hints_->Marks().ShowMessage(collectionNote_);
}

}  // namespace quendle
