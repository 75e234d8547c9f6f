/*
 * Keeps one process-wide decoder pointer and, per decoder, a map from file name to its pending
 * decode on the side thread. A picture leaves the map when taken, so each decode ahead serves one
 * request.
 */
#include "pieces/pictures_ahead.h"

#include <atomic>

#include "pieces/side_thread.h"

namespace quendle {
namespace {

std::atomic<PicturesAhead*> installed{nullptr};

}  // namespace

PicturesAhead::~PicturesAhead() {
    Uninstall();
}

void PicturesAhead::Install() {
    installed.store(this);
}

void PicturesAhead::Uninstall() {
    PicturesAhead* self = this;
    // The pointer is cleared only while this decoder is still the one installed, so a later
    // Install stays.
    installed.compare_exchange_strong(self, nullptr);
}

void PicturesAhead::Decode(const QString& file) {
    const std::lock_guard lock(mutex_);
    if (coming_.count(file) != 0) return;
    coming_.emplace(file, thread_.Post([file] { return QImage(file); }).share());
}

std::optional<QImage> PicturesAhead::Take(const QString& file) {
    std::shared_future<QImage> picture;
    {
        const std::lock_guard lock(mutex_);
        const auto at = coming_.find(file);
        if (at == coming_.end()) return std::nullopt;
        picture = std::move(at->second);
        coming_.erase(at);
    }
    // The wait happens outside the lock, so requests for other files are not held up.
    return picture.get();
}

void PicturesAhead::DropTheRest() {
    const std::lock_guard lock(mutex_);
    coming_.clear();
}

QImage DecodePicture(const QString& file) {
    if (PicturesAhead* ahead = installed.load()) {
        if (std::optional<QImage> picture = ahead->Take(file)) return *std::move(picture);
    }
    return QImage(file);
}

void DecodePictureAhead(const QString& file) {
    if (PicturesAhead* ahead = installed.load()) ahead->Decode(file);
}

}  // namespace quendle
