#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillbox::host {

// A file or path name as bytes: UTF-8 when the bytes are valid UTF-8 (names of this
// machine), otherwise Windows-1252 (names written in project files on Windows).
QString ShownName(std::string_view bytes);

// A code text as bytes, decoded as Windows-1252, with its CR LF line ends as "\n".
QString ShownCode(std::string_view bytes);
// The reverse: shown text as Windows-1252 bytes with CR LF line ends.
std::string CodeOfShown(const QString& shown);

}  // namespace quillbox::host
