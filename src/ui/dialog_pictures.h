#pragma once
// The pictures of the dialogs and of the tool-bar buttons they share, from the
// pictures folder beside the game. Start-up only lists the files; each picture
// is decoded the first time it is asked for and then kept.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>

namespace quendle {

class DialogPictures {
public:
    // Takes every picture of `folder`, keyed by its path below it without
    // ".png" (e.g. "dialog/tick-1"), decoded when first asked for. A missing
    // folder leaves the set empty;
    // each user then draws a plain stand-in. On a screen whose device pixel
    // ratio is above 1, a picture's "name@2x.png" beside it (exactly double
    // the size) is taken in its place, marked with a ratio of 2, so that Qt
    // draws it at device pixels in the same space.
    void LoadFrom(const QString& folder, qreal screenRatio = 1.0);

    // Sets or replaces one picture (tests, stand-ins).
    void Set(const QString& name, const QImage& picture) { pictures_.insert(name, picture); }

    // The picture, or a null image when there is none (or it cannot be read).
    QImage Get(const QString& name) const;
    // Has the picture decoded on the side for a later Get, when a decoder is
    // installed (see PicturesAhead) and it is not decoded yet.
    void DecodeAhead(const QString& name) const;

    // The picture with every pixel of `clear` (fuchsia by default) see-through.
    QImage GetWithClearColour(const QString& name, QRgb clear = qRgb(255, 0, 255)) const;

    // Covers `area` with the tile picture `name` repeated; `fallback` where it is missing.
    void PaintTiled(QPainter& painter, const QRect& area, const QString& name, const QColor& fallback) const;

private:
    mutable QHash<QString, QImage> pictures_;  // decoded so far
    QHash<QString, QString> files_;            // name -> file, not decoded yet
    bool sharp_ = false;                       // double-size pictures wanted
};

}  // namespace quendle
