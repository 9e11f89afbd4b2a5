#include "host/qtkit/Windows1252.h"

#include "base/Utf8.h"

namespace quillbox::host {

using text::kWindows1252High;

QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char c : bytes)
        *out++ = QChar(c >= 0x80 && c <= 0x9F ? kWindows1252High[c - 0x80] : char16_t(c));
    return text;
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = static_cast<char>(u);
        } else {
            for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
                if (kWindows1252High[i] == u) byte = static_cast<char>(0x80 + i);
        }
        bytes += byte;
    }
    return bytes;
}

}  // namespace quillbox::host
