#include "ui/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quendle {

QString FromWindows1252(const std::string& bytes) {
    QStringDecoder decode("windows-1252");
    if (!decode.isValid()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToWindows1252(const QString& text) {
    std::string out;
    QStringEncoder encode("windows-1252");
    for (const QChar c : text) {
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

}  // namespace quendle
