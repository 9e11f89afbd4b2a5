#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillbox::host {

// Source bytes are kept as they are and shown decoded as Windows-1252 (bytes the code
// page leaves undefined map to the same code point, so every byte survives a round trip).
QString FromWindows1252(std::string_view bytes);
std::string ToWindows1252(const QString& text);

}  // namespace quillbox::host
