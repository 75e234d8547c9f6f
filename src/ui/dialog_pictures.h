#pragma once
// The pictures of the dialogs and of the tool-bar buttons they share, from the
// pictures folder beside the game. Start-up only lists the files; each picture
// is decoded the first time it is asked for and then kept.

#include <QHash>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace quendle {

class DialogPictures {
public:
    // Takes every picture of `folder`, keyed by its path below it without
    // ".png" (e.g. "dialog/tick-1"). A missing folder leaves the set empty;
    // each user then draws a plain stand-in.
    void LoadFrom(const QString& folder);

    // Sets or replaces one picture (tests, stand-ins).
    void Set(const QString& name, const QImage& picture) { pictures_.insert(name, picture); }

    // The picture, or a null image when there is none (or it cannot be read).
    QImage Get(const QString& name) const;

    // The picture with every pixel of `clear` (fuchsia by default) see-through.
    QImage GetWithClearColour(const QString& name, QRgb clear = qRgb(255, 0, 255)) const;

    // Covers `area` with the tile picture `name` repeated; `fallback` where it is missing.
    void PaintTiled(QPainter& painter, const QRect& area, const QString& name, const QColor& fallback) const;

private:
    mutable QHash<QString, QImage> pictures_;  // decoded so far
    QHash<QString, QString> files_;            // name -> file, not decoded yet
};

}  // namespace quendle
