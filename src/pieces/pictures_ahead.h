#pragma once
// Picture files decoded on a side thread before the window's thread asks for
// them: the start names what the first paint will show, and the window's
// thread takes each picture when it gets there, waiting only if the side
// thread has not finished it yet. Whoever finds no picture decoded ahead
// decodes it itself, as without this.

#include <QImage>
#include <QString>
#include <future>
#include <map>
#include <mutex>
#include <optional>

namespace quendle {

class SideThread;

class PicturesAhead {
public:
    explicit PicturesAhead(SideThread& thread) : thread_(thread) {}
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Makes this the decoder DecodePicture asks, until Uninstall or the end.
    void Install();
    void Uninstall();

    // Decodes `file` on the side thread, unless it is on its way already.
    void Decode(const QString& file);
    // The picture of `file` decoded ahead (a null picture when it could not
    // be read), waiting for it if needed; nothing when it was not asked for
    // or was taken before.
    std::optional<QImage> Take(const QString& file);
    // Lets go of pictures nobody took (the first paint needed them not).
    void DropTheRest();

private:
    SideThread& thread_;
    std::mutex mutex_;
    std::map<QString, std::shared_future<QImage>> coming_;
};

// `file` from the installed decoder when it has it, else decoded here and now.
QImage DecodePicture(const QString& file);
// Has the installed decoder, if any, decode `file` ahead.
void DecodePictureAhead(const QString& file);

}  // namespace quendle
