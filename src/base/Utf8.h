#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillbox::text {

// Code points of Windows-1252 bytes 0x80 to 0x9F; the undefined ones keep their own value.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// True when the bytes are valid UTF-8 (shortest forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// Code bytes as UTF-8 text: kept when they are valid UTF-8, otherwise read as Windows-1252.
std::string CodeAsUtf8(std::string_view bytes);

}  // namespace quillbox::text
