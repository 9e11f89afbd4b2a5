#pragma once

#include "frx/FrxRecord.h"

#include <string>
#include <string_view>

namespace quillbox::frx {

// "text", "list", "font", "object", "other", or a picture's kind as the listing names it.
std::string RecordKindName(std::string_view file, const FrxRecord& record);

// The FRX file's records walked from its start (never through a form, so that both sides
// of a diff read alike), one line each in file order: the offset as 8 hexadecimal digits,
// the kind, the size, the SHA-1 of the record's bytes in the file, and for a text or a
// list its decoded text (items joined by " | "), for a font its name, size and style, for
// an object its class id; tab-separated, each line ending in LF.
std::string TextconvLines(std::string_view file);

}  // namespace quillbox::frx
