#pragma once

#include <string>
#include <string_view>

namespace quillbox::text {

// The code point's UTF-8 bytes added to the end of out.
void AppendUtf8(std::string& out, char32_t codePoint);

// True when the bytes are valid UTF-8 (shortest forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// True when the bytes are valid UTF-8 holding a non-ASCII byte: a text shown as UTF-8.
bool ShownAsUtf8(std::string_view bytes);

// The bytes without the start of a UTF-8 character cut off at their end, when the bytes
// before it are shown as UTF-8; otherwise the bytes.
std::string_view WithoutCutCharacter(std::string_view bytes);

// True for the second and later bytes of a UTF-8 character.
inline bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Code bytes as UTF-8 text: kept when they are valid UTF-8, otherwise read as Windows-1252.
std::string CodeAsUtf8(std::string_view bytes);

}  // namespace quillbox::text
