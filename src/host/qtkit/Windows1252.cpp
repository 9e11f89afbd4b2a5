/*
 * Converts between Windows-1252 bytes and QString one character at a time, by the mapping in
 * base/Windows1252.h.
 */
#include "host/qtkit/Windows1252.h"

#include "base/Windows1252.h"

namespace quillbox::host {

QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // Reading as unsigned char keeps bytes from 0x80 up from turning negative before the lookup.
    for (unsigned char c : bytes)
        *out++ = QChar(static_cast<char16_t>(quillbox::text::Windows1252CodePoint(c)));
    return text;
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const int byte = quillbox::text::Windows1252Byte(ch.unicode());
        // A negative result means that the code page has no such character.
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace quillbox::host
