#include "host/qtkit/ShownText.h"

#include "host/qtkit/CodeEncoding.h"

namespace quillbox::host {

QString ShownName(std::string_view bytes) { return DecodeShown(bytes); }

QString ShownCode(std::string_view bytes) {
    QString shown = DecodeShown(bytes);
    shown.replace("\r\n", "\n");
    return shown;
}

std::string CodeOfShown(const QString& shown) {
    QString code = shown;
    code.replace('\n', "\r\n");
    return EncodeChosen(code);
}

}  // namespace quillbox::host
