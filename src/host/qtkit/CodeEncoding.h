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
// "Encoding" setting. The choice is the program's one display setting that every
// window reads, so it is held here, set by the shell from the settings.

inline constexpr const char* kDefaultCodeEncoding = "Windows-1252";

// The encodings the setting offers, the default first: those of a fixed list of the
// code pages VB sources are written in that this Qt's converters can build.
std::vector<std::string> AvailableCodeEncodings();

// Chooses the encoding for what is shown from now on; an unknown name chooses the default.
void ChooseCodeEncoding(std::string_view name);
const std::string& ChosenCodeEncoding();

using text::ShownAsUtf8;
using text::WithoutCutCharacter;

// The bytes as shown: as UTF-8 when ShownAsUtf8, otherwise in the chosen encoding.
QString DecodeShown(std::string_view bytes);

// The end of the shown character that byte `at` of the bytes falls inside, or `at` when
// a character starts there (or at is past the end).
std::size_t ShownCharacterEnd(std::string_view bytes, std::size_t at);

// Typed text as bytes in the chosen encoding, and as UTF-8.
std::string EncodeChosen(const QString& text);
std::string EncodeUtf8(const QString& text);

}  // namespace quillbox::host
