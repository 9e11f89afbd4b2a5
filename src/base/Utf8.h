#pragma once

#include <string>
#include <string_view>

namespace quillbox::text {

// True when the bytes are valid UTF-8 (shortest forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// Code bytes as UTF-8 text: kept when they are valid UTF-8, otherwise read as Windows-1252.
std::string CodeAsUtf8(std::string_view bytes);

}  // namespace quillbox::text
