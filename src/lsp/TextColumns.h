#pragma once

#include "base/CodePageConverter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::lsp {

// The units the client counts columns in: UTF-16 code units unless it offered UTF-8.
enum class PositionEncoding { Utf16, Utf8 };

// How the bytes of one file are read: as UTF-8 when they are valid UTF-8, otherwise in the
// project's code page (as the windows show code). It turns the index's 1-based byte
// columns into the client's 0-based columns and back.
class TextColumns {
public:
    // codePage converts the project's code page to UTF-8; none: Windows-1252 as UTF-8.
    TextColumns(std::string_view fileBytes, std::optional<text::CodePageConverter> codePage);

    // The client's column of a byte column of the line; past the line's end: its end.
    std::uint32_t clientColumn(std::string_view line, std::uint32_t byteColumn, PositionEncoding units) const;
    // The byte column of a client column of the line; past the line's end: just after it.
    std::uint32_t byteColumn(std::string_view line, std::uint32_t clientColumn, PositionEncoding units) const;
    // Bytes of the file as UTF-8.
    std::string utf8(std::string_view bytes) const;

private:
    struct Character {
        std::size_t bytes;  // in the file
        std::uint32_t utf16;
        std::uint32_t utf8;
    };
    Character characterAt(std::string_view line, std::size_t at) const;

    bool utf8_ = true;  // the bytes are valid UTF-8
    std::optional<text::CodePageConverter> codePage_;
};

}  // namespace quillbox::lsp
