/*
 * Opens the help window on demand. ShowTopic checks the help file, sets up the engine over its
 * writable register, registers the file, then looks up the topic and the language's start page. It
 * shows one window, made once and kept in window_. The engine is made only when first needed and
 * then reused, and the window works on that same engine.
 */
#include "media/help_display.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>
#include <QStandardPaths>

#include "media/help_window.h"

namespace quendle {

HelpDisplay::HelpDisplay(const QString& helpFile, const QString& collectionFile)
    // The engine finds the file's pages only by its absolute path.
    : helpFile_(QFileInfo(helpFile).absoluteFilePath()), collectionFile_(collectionFile) {}

HelpDisplay::~HelpDisplay() {
    // The engine goes first: its topic list fills in the background and must
    // not find the window gone.
    engine_.reset();
    delete window_;
}

QString HelpDisplay::DefaultCollectionFile() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/help/qndl.qhc";
}

QString HelpDisplay::FailureText(Failure failure, int languageIndex) const {
    // Only index 1 is German; any other index gets the English text.
    const bool german = languageIndex == 1;
    const QString name = QFileInfo(helpFile_).fileName();
    if (failure == Failure::Missing)
        return german ? QString::fromUtf8("Die Hilfedatei %1 fehlt.\rBitte installiere das Spiel neu.").arg(name)
                      : QString("The help file %1 is missing.\rPlease install the game again.").arg(name);
    return german ? QString::fromUtf8("Die Hilfedatei %1 kann nicht gelesen werden.\rBitte installiere das Spiel neu.")
                        .arg(name)
                  : QString("The help file %1 cannot be read.\rPlease install the game again.").arg(name);
}

bool HelpDisplay::SetUpEngine() {
    if (engine_) return true;
    const QFileInfo collection(collectionFile_);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(collection.absolutePath())) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto engine = std::make_unique<QHelpEngine>(collectionFile_);
        // Not read-only, so setupData may create or update the register file.
        engine->setReadOnly(false);
        if (engine->setupData()) {
            engine_ = std::move(engine);
            return true;
        }
        // A damaged register is only a cache: start it afresh once.
        engine.reset();
        QFile::remove(collectionFile_);
    }
    return false;
}

bool HelpDisplay::Register() {
    const QString name = QHelpEngineCore::namespaceName(helpFile_);
    if (name.isEmpty()) return false;
    // Already registered at this very path: nothing needs writing.
    if (engine_->documentationFileName(name) == helpFile_) return true;
    // Registered from elsewhere (the game was moved or rebuilt): take this file.
    if (engine_->registeredDocumentations().contains(name)) engine_->unregisterDocumentation(name);
    if (!engine_->registerDocumentation(helpFile_)) return false;
    // setupData runs again so the engine takes in the newly registered file.
    return engine_->setupData();
}

HelpDisplay::Failure HelpDisplay::ShowTopic(int topic, int languageIndex) {
    if (!QFileInfo(helpFile_).isFile()) return Failure::Missing;
    if (!SetUpEngine() || !Register()) return Failure::Unreadable;
    // Topics are looked up by their number as an identifier, e.g. topic 2 as "2"; no match counts
    // as an unreadable file.
    const QList<QHelpLink> links = engine_->documentsForIdentifier(QString::number(topic));
    if (links.isEmpty()) return Failure::Unreadable;
    const QList<QHelpLink> start = engine_->documentsForIdentifier(QString::number(TopicFor(languageIndex)));
    // The QPointer turns null if the window was deleted, and a new one is made then.
    if (window_ == nullptr) window_ = new HelpWindow(*engine_);
    // When the language's start page is missing, Home leads to the topic itself.
    window_->Open(links.front().url, start.isEmpty() ? links.front().url : start.front().url, languageIndex);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return Failure::None;
}

HelpWindow* HelpDisplay::Window() const {
    return window_;
}

void HelpDisplay::Close() {
    if (window_ != nullptr) window_->close();
}

}  // namespace quendle
