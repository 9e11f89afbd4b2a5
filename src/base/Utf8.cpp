/*
 * Checks, trims and writes UTF-8 held in byte strings. IsValidUtf8 decodes strictly, and the other
 * checks build on its verdict: ShownAsUtf8 also asks for a byte above ASCII, WithoutCutCharacter
 * compares a text with and without its last character, and CodeAsUtf8 falls back to Windows-1252.
 * AppendUtf8 is the encoder, which the Windows-1252 decoder calls for each byte.
 */
#include "base/Utf8.h"

#include "base/Windows1252.h"

#include <algorithm>

namespace quillbox::text {

namespace {

// The length of the UTF-8 character a lead byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        char32_t least = 0;
        if (c >= 0xF0 && c <= 0xF4) length = 4, least = 0x10000;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, least = 0x800;
        else if (c >= 0xC2 && c <= 0xDF) length = 2, least = 0x80;
        else if (c >= 0x80) return false;
        // A character cut off by the end fails here, before the loop below could read past the
        // bytes.
        if (i + length > bytes.size()) return false;
        // The mask keeps the lead byte's payload: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // least refuses forms longer than needed: E0 80 80 decodes to 0, which is below 0x800.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool ShownAsUtf8(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
           IsValidUtf8(bytes);
}

std::string_view WithoutCutCharacter(std::string_view bytes) {
    std::size_t lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 && IsUtf8Continuation(bytes[lead - 1])) --lead;
    // For a text ending in E2 82, bytes[lead - 1] is E2, which needs 3 bytes where 2 are there, so
    // it is cut. An ASCII or stray byte has length 0 and leaves the text whole.
    if (lead == 0 || SequenceLength(static_cast<unsigned char>(bytes[lead - 1])) <= bytes.size() - lead + 1)
        return bytes;
    const std::string_view before = bytes.substr(0, lead - 1);
    // Pure ASCII is not shown as UTF-8, so a lone E9 after it is kept.
    return ShownAsUtf8(before) && !ShownAsUtf8(bytes) ? before : bytes;
}

std::string CodeAsUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Utf8FromWindows1252(bytes);
}

// The caller passes a code point up to 0x10FFFF; 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace quillbox::text
