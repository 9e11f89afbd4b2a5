/*
 * Turns source bytes into UTF-8 through a converter opened once for the chosen code page.
 * startFile judges a whole file and keeps the verdict, by which appendUtf8 and appendHtml read its
 * pieces, so it must be called before the pieces of each file. textAsUtf8 judges its own bytes and
 * leaves that verdict alone.
 */
#include "site/CodeDecoder.h"

#include "base/CodePageConverter.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "site/HtmlText.h"

#include <algorithm>
#include <utility>

namespace quillbox::site {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsAscii(std::string_view bytes) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The code pages of the East Asian languages by the names iconv knows them by.
std::string_view LanguageOf(std::string_view codePage) {
    // The views point to string literals, so the decoder can keep one after codePage is gone.
    static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"Shift_JIS", "ja"}, {"SJIS", "ja"},      {"CP932", "ja"},      {"Windows-31J", "ja"},  {"EUC-JP", "ja"},
        {"GBK", "zh-Hans"},  {"GB2312", "zh-Hans"}, {"GB18030", "zh-Hans"}, {"CP936", "zh-Hans"}, {"Big5", "zh-Hant"},
        {"CP950", "zh-Hant"}, {"EUC-KR", "ko"},    {"CP949", "ko"},      {"UHC", "ko"}};
    for (const auto& [name, language] : kLanguages)
        if (text::EqualsIgnoringCase(codePage, name)) return language;
    return "en";
}

}  // namespace

std::variant<CodeDecoder, Failure> CodeDecoder::For(const std::string& codePage) {
    auto opened = text::CodePageConverter::Open(codePage, "UTF-8");
    if (Failure* failure = std::get_if<Failure>(&opened)) return std::move(*failure);
    return CodeDecoder(std::get<text::CodePageConverter>(std::move(opened)), LanguageOf(codePage));
}

// A single line can look like UTF-8 by chance: C3 A9 is one character there but two in
// Windows-1252. The whole file decides.
void CodeDecoder::startFile(std::string_view fileBytes) { utf8_ = text::IsValidUtf8(fileBytes); }

void CodeDecoder::appendUtf8(std::string& out, std::string_view bytes) const {
    if (utf8_ || IsAscii(bytes)) out += bytes;
    else convert(out, bytes);
}

void CodeDecoder::appendHtml(std::string& html, std::string_view bytes) const {
    // Decoded apart from html, since only the new text may be escaped, not the markup already
    // there.
    std::string utf8;
    appendUtf8(utf8, bytes);
    AppendEscaped(html, utf8);
}

std::string CodeDecoder::textAsUtf8(std::string_view bytes) const {
    std::string out;
    if (text::IsValidUtf8(bytes)) out = bytes;
    else convert(out, bytes);
    return out;
}

void CodeDecoder::convert(std::string& out, std::string_view bytes) const {
    // An invalid or cut-off character: one byte stands for it.
    converter_.convert(bytes, out, [](std::string& to, unsigned char) { to += kReplacement; });
}

}  // namespace quillbox::site
