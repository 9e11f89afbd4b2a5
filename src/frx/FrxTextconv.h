#pragma once

#include "base/ByteSink.h"

#include <string>
#include <string_view>

namespace quillbox::frx {

// The FRX file's records walked from its start (never through a form, so that both sides
// of a diff read alike), one line each in file order, tab-separated: the kind, the size,
// the SHA-1 of the record's bytes in the file, the decoded text (for a text or a list its
// text, items joined by " | "; for a font its name, size and style; for an object its class
// id; empty for the rest) and the offset as 8 hexadecimal digits; each line ends in LF.
// Written line by line as the records are walked.
void WriteTextconvLines(std::string_view file, ByteSink& out);
std::string TextconvLines(std::string_view file);

}  // namespace quillbox::frx
