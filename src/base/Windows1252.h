#pragma once

#include <string>
#include <string_view>

namespace quillbox::text {

// The code point of a Windows-1252 byte; the bytes the code page leaves undefined map to
// the same code point, so every byte survives a round trip.
char32_t Windows1252CodePoint(unsigned char byte);

// The byte whose code point is codePoint, if the code page has one.
int Windows1252Byte(char32_t codePoint);

// The bytes decoded as Windows-1252, written as UTF-8.
std::string Utf8FromWindows1252(std::string_view bytes);

}  // namespace quillbox::text
