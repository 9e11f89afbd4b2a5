/*
 * Converts between Windows-1252 bytes and code points. One table covers 0x80 to 0x9F and serves
 * both directions, by index one way and by search the other; outside it, byte and code point are
 * equal. Whole texts go through the table byte by byte into AppendUtf8.
 */
#include "base/Windows1252.h"

#include "base/Utf8.h"

#include <algorithm>
#include <array>

namespace quillbox::text {

namespace {

// Code points of bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t Windows1252CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
}

int Windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), codePoint);
    // The index gives the byte: 0x2122 stands at 25, so it is 0x99. Code point 0x80 is not in the
    // table and gives -1.
    return found == kHighControls.end() ? -1 : 0x80 + static_cast<int>(found - kHighControls.begin());
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    // Only a lower bound, as bytes from 0x80 up grow to two or three.
    out.reserve(bytes.size());
    for (unsigned char byte : bytes) AppendUtf8(out, Windows1252CodePoint(byte));
    return out;
}

}  // namespace quillbox::text
