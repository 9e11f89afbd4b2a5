/*
 * Turns source bytes into UTF-8, copying what is UTF-8 already and sending the rest through the
 * code page converter. startFile must see a whole file before appendUtf8 gets pieces of it,
 * because a piece alone may not show the encoding.
 */
#include "site/CodeDecoder.h"

#include "base/CodePageConverter.h"
#include "base/Utf8.h"

#include <algorithm>

namespace quillbox::site {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::variant<CodeDecoder, Failure> CodeDecoder::For(const std::string& codePage) {
    auto opened = text::CodePageConverter::Open(codePage, "UTF-8");
    if (Failure* failure = std::get_if<Failure>(&opened)) return std::move(*failure);
    return CodeDecoder(std::get<text::CodePageConverter>(std::move(opened)));
}

void CodeDecoder::startFile(std::string_view fileBytes) { utf8_ = text::IsValidUtf8(fileBytes); }

void CodeDecoder::appendUtf8(std::string& out, std::string_view bytes) const {
    // An ASCII piece is copied whatever the code page is, so a lone byte 5C stays a backslash
    // under Shift_JIS.
    if (utf8_ || IsAscii(bytes)) out += bytes;
    else convert(out, bytes);
}

std::string CodeDecoder::textAsUtf8(std::string_view bytes) const {
    std::string out;
    // Judged by its own bytes; utf8_, which describes the current file, plays no part.
    if (text::IsValidUtf8(bytes)) out = bytes;
    else convert(out, bytes);
    return out;
}

void CodeDecoder::convert(std::string& out, std::string_view bytes) const {
    // An invalid or cut-off character: one byte stands for it.
    converter_.convert(bytes, out, [](std::string& to, unsigned char) { to += kReplacement; });
}

}  // namespace quillbox::site
