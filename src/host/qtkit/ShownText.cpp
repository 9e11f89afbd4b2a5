/*
 * Turns stored bytes into display text and typed text back into bytes, converting line ends on the
 * way.
 */
#include "host/qtkit/ShownText.h"

#include "host/qtkit/CodeEncoding.h"

namespace quillbox::host {

QString ShownName(const CodeEncoding& encoding, std::string_view bytes) { return encoding.decode(bytes); }

QString ShownCode(const CodeEncoding& encoding, std::string_view bytes) {
    QString shown = encoding.decode(bytes);
    shown.replace("\r\n", "\n");
    return shown;
}

namespace {

// Expects bare "\n" line ends: "a\nb" becomes "a\r\nb", while a "\r\n" already there would gain a
// second "\r". It works on a copy because replace edits in place.
QString WithCrLf(const QString& shown) { return QString(shown).replace('\n', "\r\n"); }

}  // namespace

std::string CodeOfShown(const CodeEncoding& encoding, const QString& shown) { return encoding.encode(WithCrLf(shown)); }

std::string Utf8CodeOfShown(const QString& shown) { return EncodeUtf8(WithCrLf(shown)); }

}  // namespace quillbox::host
