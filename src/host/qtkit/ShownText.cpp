#include "host/qtkit/ShownText.h"

#include "host/qtkit/Windows1252.h"

#include <QStringDecoder>

namespace quillbox::host {

QString ShownName(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? FromWindows1252(bytes) : name;
}

QString ShownCode(std::string_view bytes) {
    QString shown = FromWindows1252(bytes);
    shown.replace("\r\n", "\n");
    return shown;
}

std::string CodeOfShown(const QString& shown) {
    QString code = shown;
    code.replace('\n', "\r\n");
    return ToWindows1252(code);
}

}  // namespace quillbox::host
