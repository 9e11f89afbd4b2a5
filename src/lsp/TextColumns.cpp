/*
 * Translates between byte positions in a file and the columns a client counts, and turns the
 * file's bytes into UTF-8. Whether the file is UTF-8 is settled once for the whole file; both
 * column conversions then walk a line from its start, one character at a time, adding up its width
 * in the client's units.
 */
#include "lsp/TextColumns.h"

#include "base/Utf8.h"

#include <algorithm>

namespace quillbox::lsp {

namespace {

// The length of the UTF-8 character that starts with lead; 1 for a byte no character starts with.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF8 ? 4 : 1;
}

// UTF-16 units of UTF-8 text: two for each character beyond the basic plane.
std::uint32_t Utf16Units(std::string_view utf8) {
    std::uint32_t units = 0;
    for (const char byte : utf8)
        if (!text::IsUtf8Continuation(byte)) units += static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
    return units;
}

}  // namespace

TextColumns::TextColumns(std::string_view fileBytes, std::optional<text::CodePageConverter> codePage)
    : utf8_(text::IsValidUtf8(fileBytes)), codePage_(std::move(codePage)) {}

TextColumns::Character TextColumns::characterAt(std::string_view line, std::size_t at) const {
    const auto lead = static_cast<unsigned char>(line[at]);
    if (lead < 0x80) return {1, 1, 1};
    if (utf8_) {
        // A character cut off by the line's end counts only the bytes that are there, so the walk
        // cannot step past the line.
        const std::size_t length = std::min(Utf8Length(lead), line.size() - at);
        return {length, length == 4 ? 2u : 1u, static_cast<std::uint32_t>(length)};
    }
    // The shortest run of bytes that converts is taken as the character, so a double-byte
    // character is found at length 2 after its lead byte alone fails.
    if (codePage_)
        for (std::size_t length = 1; length <= 4 && at + length <= line.size(); ++length)
            if (const std::optional<std::string> text = codePage_->convertWhole(line.substr(at, length)))
                return {length, Utf16Units(*text), static_cast<std::uint32_t>(text->size())};
    const std::string text = utf8(line.substr(at, 1));
    return {1, Utf16Units(text), static_cast<std::uint32_t>(text.size())};
}

std::uint32_t TextColumns::clientColumn(std::string_view line, std::uint32_t byteColumn, PositionEncoding units) const {
    std::uint32_t column = 0;
    // For the UTF-8 line "éa", byte column 3 gives 1 in UTF-16 and 2 in UTF-8; a byte column
    // inside a character gives the column after it.
    for (std::size_t at = 0; at + 1 < byteColumn && at < line.size();) {
        const Character character = characterAt(line, at);
        column += units == PositionEncoding::Utf16 ? character.utf16 : character.utf8;
        at += character.bytes;
    }
    return column;
}

std::uint32_t TextColumns::byteColumn(std::string_view line, std::uint32_t clientColumn, PositionEncoding units) const {
    std::uint32_t column = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        const Character character = characterAt(line, at);
        column += units == PositionEncoding::Utf16 ? character.utf16 : character.utf8;
        // A column inside a character goes back to its start: UTF-16 column 1 of a surrogate pair
        // at the line's start gives byte column 1.
        if (column > clientColumn) break;
        at += character.bytes;
    }
    return static_cast<std::uint32_t>(at + 1);
}

std::string TextColumns::utf8(std::string_view bytes) const {
    if (utf8_) return std::string(bytes);
    std::string out;
    if (codePage_) {
        codePage_->convert(bytes, out, [](std::string& text, unsigned char) { text::AppendUtf8(text, U'\uFFFD'); });
        return out;
    }
    return text::CodeAsUtf8(bytes);
}

}  // namespace quillbox::lsp
