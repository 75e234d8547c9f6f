/*
 * Converts between Windows-1252 bytes and QString, and checks whether a stored name survives the
 * round trip.
 */
#include "ui/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "store/progress_file.h"

namespace quendle {

QString FromWindows1252(const std::string& bytes) {
    QStringDecoder decode("windows-1252");
    // Without a decoder by that name, Latin-1 is used, which agrees with Windows-1252 except in
    // the bytes 0x80 to 0x9F.
    if (!decode.isValid()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToWindows1252(const QString& text) {
    std::string out;
    QStringEncoder encode("windows-1252");
    for (const QChar c : text) {
        // Each character is encoded alone: "€" gives one byte and stays; a character with no
        // single byte becomes '?', and resetState clears the error before the next one.
        const QByteArray one = encode.isValid() ? QByteArray(encode(QString(c))) : QString(c).toLatin1();
        if (encode.hasError() || one.size() != 1) {
            out += '?';
            encode.resetState();
        } else {
            out += one[0];
        }
    }
    return out;
}

std::string BoardGameName(const QString& storedName) {
    // Checked before the work: no usable name is this long.
    if (storedName.size() > 2 * static_cast<qsizetype>(kMaxGameNameLength)) return {};
    std::string bytes = ToWindows1252(storedName);
    // The round trip catches any '?' put in: "Straße" and "Anna?" come back equal and are kept,
    // while a name with a Japanese character does not and gives an empty name.
    return FromWindows1252(bytes) == storedName ? bytes : std::string();
}

}  // namespace quendle
