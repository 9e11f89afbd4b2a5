/*
 * Decodes bytes into the characters to be shown and finds where a character ends among them. Both
 * look at the whole text first: ShownAsUtf8 sends it down the UTF-8 path, and otherwise it is read
 * as Windows-1252 when converter_ is null, or through the converter that For opened. As the choice
 * rests on all the bytes given, a piece of a text may be read differently from the whole.
 */
#include "host/pdf/ShownText.h"

#include "base/CodePageConverter.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "base/Windows1252.h"

#include <cstring>

namespace quillbox::host::pdf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::u32string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The lead byte keeps 5, 4 or 3 bits for lengths 2, 3 and 4. E2 82 AC starts as 2, becomes
        // 0x82 and then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) code = (code << 6) | (bytes[i + k] & 0x3F);
        out += code;
        i += length;
    }
}

}  // namespace

struct ShownText::Converter {
    text::CodePageConverter toUtf32;
    bool singleByte = false;
};

std::variant<ShownText, Failure> ShownText::For(const std::string& codePage) {
    if (text::EqualsIgnoringCase(codePage, "Windows-1252")) return ShownText(nullptr);
    auto opened = text::CodePageConverter::Open(codePage, "UTF-32LE");
    if (Failure* failure = std::get_if<Failure>(&opened)) return std::move(*failure);
    auto converter = std::make_shared<Converter>(Converter{std::get<text::CodePageConverter>(std::move(opened))});
    ShownText shown(converter);
    // The code page counts as single-byte only when neither pair is read as one character. shown
    // shares the converter, so it sees the flag though it was made before.
    converter->singleByte = shown.chosenLength("\x82\xA0", 0) == 1 && shown.chosenLength("\xA4\xA1", 0) == 1;
    return shown;
}

std::u32string ShownText::decode(std::string_view bytes) const {
    std::u32string out;
    out.reserve(bytes.size());
    if (text::ShownAsUtf8(bytes)) AppendUtf8(out, bytes);
    else if (!converter_) for (const char c : bytes) out += text::Windows1252CodePoint(static_cast<unsigned char>(c));
    else decodeChosen(out, bytes);
    return out;
}

void ShownText::decodeChosen(std::u32string& out, std::string_view bytes) const {
    std::string utf32;
    // A byte the code page leaves undefined.
    converter_->toUtf32.convert(bytes, utf32, [single = converter_->singleByte](std::string& to, unsigned char byte) {
        const char32_t code = single ? static_cast<char32_t>(byte) : kReplacement;
        to.append(reinterpret_cast<const char*>(&code), sizeof code);
    });
    const std::size_t start = out.size();
    out.resize(start + utf32.size() / sizeof(char32_t));
    std::memcpy(out.data() + start, utf32.data(), utf32.size() / sizeof(char32_t) * sizeof(char32_t));
}

std::size_t ShownText::characterEnd(std::string_view bytes, std::size_t at) const {
    if (at >= bytes.size()) return at;
    if (text::ShownAsUtf8(bytes)) {
        while (at < bytes.size() && text::IsUtf8Continuation(bytes[at])) ++at;
        return at;
    }
    if (!converter_ || converter_->singleByte) return at;
    // A byte alone may not tell whether it begins a character, so the walk starts at the front.
    // With characters of 1 and 2 bytes and at 2, end goes 0, 1, 3, and 3 is returned.
    std::size_t end = 0;
    while (end < at) end += chosenLength(bytes, end);
    return end;
}

// The fewest bytes from `from` on that make one character, one when none do.
std::size_t ShownText::chosenLength(std::string_view bytes, std::size_t from) const {
    for (std::size_t length = 1; length <= 4 && from + length <= bytes.size(); ++length) {
        const std::optional<std::string> utf32 = converter_->toUtf32.convertWhole(bytes.substr(from, length));
        if (utf32 && utf32->size() == sizeof(char32_t)) return length;
    }
    // Never 0, or the walk in characterEnd would not end.
    return 1;
}

}  // namespace quillbox::host::pdf
