/*
 * Finds the font and glyph for each character of a text, and its advance in whole 64ths of a dot
 * at 1440 dots an inch. face looks a font up in recent_, then in faces_, and makeFace builds what
 * is missing with a table of the low bytes filled in; glyphOf adds further characters to the face
 * as texts need them. shownGlyphs, which serves drawing, and measure both rely on these tables, so
 * a text is drawn with the advances it was measured by.
 */
#include "host/pdf/TextFaces.h"

#include "base/Utf8.h"
#include "base/Windows1252.h"

#include <algorithm>
#include <cmath>

namespace quillbox::host::pdf {

namespace {

constexpr double kDotsPerInch = 1440;
constexpr double kPointsPerInch = 72;
constexpr const char* kFallbackFamily = "Arial";

// FreeType's fixed-point arithmetic, which the Qt surface's widths come from.
std::int64_t DivideFixed(std::int64_t a, std::int64_t b) { return (a * 65536 + b / 2) / b; }
std::int64_t MultiplyFixed(std::int64_t a, std::int64_t b) {
    const std::int64_t product = a * b;
    // Rounds halves away from zero on both sides, so a value and its negative come out alike but
    // for the sign.
    return product < 0 ? -((-product + 0x8000) >> 16) : (product + 0x8000) >> 16;
}
// Font units to 64ths of a dot at a size of that many dots.
std::int64_t Scale(const FontFile& file, double dots) { return DivideFixed(std::llround(dots * 64), file.unitsPerEm()); }
// An advance as an unhinted glyph's linear advance, cut to 64ths of a dot.
std::int64_t Advance(const FontFile& file, std::uint32_t glyph, double dots) {
    // At 10 points and 2048 units to the em there are 200 dots and the scale is 409600. An advance
    // of 1139 units gives 7289600, in 65536ths of a dot, and the shift cuts 7118.75 to 7118 64ths.
    const std::int64_t linear = (file.advance(glyph) * Scale(file, dots) + 32) / 64;
    return linear >> 10;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsSymbolFont(std::string_view name) {
    // The length is checked first, for equal reads as many letters from the literal as name has.
    return name.size() == 6 && std::equal(name.begin(), name.end(), "symbol",
                                          [](char a, char b) { return (a | 0x20) == b; });
}

std::string ArrowFamily(FontFinder& fonts) {
    for (const char* family : kArrowFamilies)
        if (const FontFile* file = fonts.face(family, false, false); file && file->glyph(kDoubleArrow) != 0) return family;
    return kArrowFamilies[0];
}

}  // namespace

TextFaces::Face& TextFaces::face(const PrintFont& font) const {
    for (const Recent& recent : recent_)
        if (recent.face && recent.font.size == font.size && recent.font.bold == font.bold &&
            recent.font.italic == font.italic && recent.font.name == font.name)
            return *recent.face;
    const auto key = std::make_tuple(font.name, font.size, font.bold, font.italic);
    auto found = faces_.find(key);
    if (found == faces_.end()) found = faces_.emplace(key, makeFace(font)).first;
    // recent_ keeps pointers into faces_, so the elements there must stay where they are when
    // others are added.
    recent_[nextRecent_] = {font, &found->second};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return found->second;
}

TextFaces::Face TextFaces::makeFace(const PrintFont& font) const {
    Face face;
    face.symbol = IsSymbolFont(font.name);
    face.family = face.symbol ? ArrowFamily(fonts_) : font.name;
    face.bold = font.bold;
    face.italic = font.italic;
    face.dots = font.size * kDotsPerInch / kPointsPerInch;
    face.file = fonts_.face(face.family, font.bold, font.italic);
    if (!face.file) face.file = fonts_.face(kFallbackFamily, font.bold, font.italic);
    // A face without a file is returned, and kept by face, as it is; drawText and measure check
    // for it before using its numbers.
    if (!face.file) return face;
    const FontFile& file = *face.file;
    const std::int64_t scale = Scale(file, face.dots);
    const std::int64_t ascent = MultiplyFixed(file.ascender(), scale), descent = MultiplyFixed(file.descender(), scale);
    face.ascent = InchesOf(ascent);
    // The descender counts as a distance downwards, hence the sum.
    face.height = InchesOf(ascent + descent);
    face.averageWidth = InchesOf(MultiplyFixed(file.averageWidth(), scale));
    face.underline = InchesOf(MultiplyFixed(file.underlinePosition(), scale));
    face.underlineThickness = InchesOf(MultiplyFixed(std::max(file.underlineThickness(), 1), scale));
    // A Symbol text is read byte by byte, so it needs all 256; other fonts take characters from
    // 128 on through glyphOf.
    const int bytes = face.symbol ? 256 : 128;
    for (int byte = 0; byte < bytes; ++byte) {
        char32_t shown = face.symbol ? text::Windows1252CodePoint(static_cast<unsigned char>(byte)) : char32_t(byte);
        if (byte == kSymbolArrow && face.symbol) shown = kDoubleArrow;
        if (shown == '\t') shown = ' ';
        // Line ends get no glyph here, and shownGlyphs leaves out bytes whose entry has no file.
        if (shown == '\r' || shown == '\n') continue;
        face.bytes[static_cast<std::size_t>(byte)] = glyphOf(face, shown);
        face.widths[static_cast<std::size_t>(byte)] = InchesOf(face.bytes[static_cast<std::size_t>(byte)].advance);
    }
    return face;
}

ShownGlyph TextFaces::glyphOf(Face& face, char32_t character) const {
    if (const auto known = face.others.find(character); known != face.others.end()) return known->second;
    const FontFile* file = face.file;
    std::uint32_t glyph = file->glyph(character);
    // A control character shows the face's missing glyph, as Qt shows it.
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    // Another font is asked only for a character the face lacks; when none has it, the face's own
    // glyph 0 stays.
    if (glyph == 0 && !control) {
        if (const FontFile* other = fonts_.face(face.family, face.bold, face.italic, character);
            other && other->glyph(character) != 0) {
            file = other;
            glyph = other->glyph(character);
        }
    }
    const ShownGlyph made{file, glyph, Advance(*file, glyph, face.dots), character};
    face.others.emplace(character, made);
    return made;
}

void TextFaces::shownGlyphs(Face& face, std::string_view text, std::vector<ShownGlyph>& glyphs) const {
    glyphs.clear();
    // ASCII bytes take the table whatever the code page.
    if (face.symbol || IsAscii(text)) {
        for (const unsigned char byte : text)
            if (face.bytes[byte].file) glyphs.push_back(face.bytes[byte]);
        return;
    }
    for (char32_t character : shown_.decode(text)) {
        if (character == '\r' || character == '\n') continue;
        if (character == '\t') character = ' ';
        glyphs.push_back(character < 128 ? face.bytes[character] : glyphOf(face, character));
    }
}

double TextFaces::measure(std::string_view text, const PrintFont& font) const {
    Face& f = face(font);
    if (!f.file) return 0;
    if (!f.symbol && !IsAscii(text)) {
        // A line cut inside a character is measured without it, so widths grow with the bytes.
        std::vector<ShownGlyph> glyphs;
        shownGlyphs(f, text::WithoutCutCharacter(text), glyphs);
        // Summed in whole 64ths and turned into inches once, as drawText does for a run.
        std::int64_t width = 0;
        for (const ShownGlyph& glyph : glyphs) width += glyph.advance;
        return InchesOf(width);
    }
    double width = 0;
    for (const unsigned char c : text) width += f.widths[c];
    return width;
}

std::size_t TextFaces::characterEnd(std::string_view text, std::size_t at, const PrintFont& font) const {
    // Each byte of a Symbol text is a character of its own, so at is already a boundary.
    return IsSymbolFont(font.name) ? at : shown_.characterEnd(text, at);
}

}  // namespace quillbox::host::pdf
