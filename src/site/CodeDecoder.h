#pragma once

#include "base/CodePageConverter.h"
#include "base/Failure.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::site {

// Source bytes as UTF-8 by the rule the windows show them with: a file that is valid UTF-8
// as UTF-8, any other in the chosen code page.
class CodeDecoder {
public:
    // The decoder for a code page name that iconv knows ("Windows-1252", "Shift_JIS" ...),
    // or why there is none.
    static std::variant<CodeDecoder, Failure> For(const std::string& codePage);

    // Decides how the bytes of one file are read from now on.
    void startFile(std::string_view fileBytes);
    // Bytes of the current file as UTF-8; a byte the code page lacks becomes U+FFFD.
    void appendUtf8(std::string& out, std::string_view bytes) const;
    // The same, escaped as HTML text.
    void appendHtml(std::string& html, std::string_view bytes) const;
    // A text that stands on its own (a file name, a project's title) as UTF-8, read by
    // the same rule as a file.
    std::string textAsUtf8(std::string_view bytes) const;
    // The language code that text in the code page is written in: "ja" for Shift_JIS,
    // "zh-Hans", "zh-Hant", "ko"; "en" for any other.
    std::string_view language() const { return language_; }

private:
    void convert(std::string& out, std::string_view bytes) const;
    CodeDecoder(text::CodePageConverter converter, std::string_view language)
        : converter_(std::move(converter)), language_(language) {}

    text::CodePageConverter converter_;
    std::string_view language_;
    bool utf8_ = false;
};

}  // namespace quillbox::site
