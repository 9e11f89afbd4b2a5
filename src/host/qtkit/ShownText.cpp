#include "host/qtkit/ShownText.h"

#include "host/qtkit/CodeEncoding.h"

namespace quillbox::host {

QString ShownName(std::string_view bytes) { return DecodeShown(bytes); }

QString ShownCode(std::string_view bytes) {
    QString shown = DecodeShown(bytes);
    shown.replace("\r\n", "\n");
    return shown;
}

namespace {

QString WithCrLf(const QString& shown) { return QString(shown).replace('\n', "\r\n"); }

}  // namespace

std::string CodeOfShown(const QString& shown) { return EncodeChosen(WithCrLf(shown)); }

std::string Utf8CodeOfShown(const QString& shown) { return EncodeUtf8(WithCrLf(shown)); }

}  // namespace quillbox::host
