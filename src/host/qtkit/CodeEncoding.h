#pragma once

#include "base/Utf8.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::host {

// Source files do not say how their text is encoded. The tables keep the bytes; what
// is shown is decoded, and what is typed encoded, with one encoding per text: UTF-8
// for valid UTF-8 that holds a non-ASCII byte, otherwise the encoding chosen in the
// "Encoding" setting: a CodeEncoding value, owned by the shell and handed to what
// shows, prints and searches text.

inline constexpr const char* kDefaultCodeEncoding = "Windows-1252";

// The encodings the setting offers, the default first: those of a fixed list of the
// code pages VB sources are written in that this Qt's converters can build.
std::vector<std::string> AvailableCodeEncodings();

using text::ShownAsUtf8;
using text::WithoutCutCharacter;

// One of the available encodings, by its name as AvailableCodeEncodings spells it.
class CodeEncoding {
public:
    // The encoding named, found ignoring case; an unknown name is the default.
    explicit CodeEncoding(std::string_view name = kDefaultCodeEncoding);

    const std::string& name() const { return name_; }

    // The bytes as shown: as UTF-8 when ShownAsUtf8, otherwise in this encoding.
    QString decode(std::string_view bytes) const;
    // The end of the shown character that byte `at` of the bytes falls inside, or `at`
    // when a character starts there (or at is past the end).
    std::size_t shownCharacterEnd(std::string_view bytes, std::size_t at) const;
    // Typed text as bytes in this encoding.
    std::string encode(const QString& text) const;

private:
    bool isDefault() const;
    std::size_t characterLength(std::string_view bytes, std::size_t from) const;

    std::string name_;
};

// Typed text as UTF-8.
std::string EncodeUtf8(const QString& text);

}  // namespace quillbox::host
