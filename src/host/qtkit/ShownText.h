#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillbox::host {

class CodeEncoding;

// Names and code texts as bytes, shown decoded by the rule of CodeEncoding.h: UTF-8
// when they are UTF-8 with a non-ASCII byte, otherwise in the encoding given (the one
// the shell holds, Windows-1252 unless the settings say otherwise).

// A file or path name, or any one-line text: captions, labels, list entries.
QString ShownName(const CodeEncoding& encoding, std::string_view bytes);

// A code text, with its CR LF line ends as "\n".
QString ShownCode(const CodeEncoding& encoding, std::string_view bytes);
// The reverse for typed text: bytes in the encoding with CR LF line ends.
std::string CodeOfShown(const CodeEncoding& encoding, const QString& shown);
// The same as UTF-8, which shows and prints as every character of the text.
std::string Utf8CodeOfShown(const QString& shown);

}  // namespace quillbox::host
