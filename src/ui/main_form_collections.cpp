// Collections: level files the player opens besides the game's own. Each
// keeps its saved games and films in a folder of its own.

#include <QDir>
#include <QMessageBox>

#include "level/level_collection.h"
#include "level/level_error.h"
#include "store/collection_folder.h"
#include "store/film_file.h"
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
    // Leaving a level with moves made needs the player's word, as any level change does.
    if (!firstShowPending_ && game_->board().PlayState == kMovesMade && !Ask(2)) return false;

    const std::filesystem::path store = CollectionFolder(folder_.toStdString(), path);
    if (!IsOnDisc(folder_.toStdString())) {
        QDir().mkpath(QString::fromStdString((store / "games").string()));
        QDir().mkpath(QString::fromStdString((store / "films").string()));
    }
    const int count = collection.levelCount;
    collectionTitle_ = QString::fromStdString(collection.title);
    game_->UseCollection(std::make_shared<const LevelFile>(std::move(collection.file)), store);
    folder_ = QString::fromStdString(store.string());
    collectionOpen_ = true;

    Board& board = game_->board();
    board.LevelCount = count;
    board.LevelNumber = 1;
    // What the game's own progress said at start-up no longer matters.
    if (firstShowPending_) startUpProblem_.clear();
    const QString problem = LoadGameProgress();
    if (!problem.isEmpty()) tell(problem);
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
    return true;
}

void TMainForm::ShowCollectionNote() {
    if (!collectionNote_.isEmpty()) hints_->Marks().ShowMessage(collectionNote_);
}

}  // namespace quendle
