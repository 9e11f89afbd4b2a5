#pragma once

#include "host/PrintSurface.h"
#include "host/pdf/FontFinder.h"
#include "host/pdf/ShownText.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace quillbox::host::pdf {

// A glyph as drawn: its font (null for a character not drawn), its number there, its
// advance in 64ths of a dot (1/1440 in) and the character it shows.
struct ShownGlyph {
    const FontFile* file = nullptr;
    std::uint32_t glyph = 0;
    std::int64_t advance = 0;
    char32_t character = 0;
};

// The faces a document's texts are drawn in, and their measures: as the Qt surface
// measures at 1440 dpi, every font's advances in 64ths of a dot, rounded down, so lines
// break where they break on a printer. Texts are shown as the windows show code
// (ShownText); in the font "Symbol" they are Windows-1252 with byte 222 the double arrow. A
// character the face lacks comes from a font that has it.
class TextFaces {
public:
    struct Face {
        const FontFile* file = nullptr;  // null when no font at all could be read
        std::string family;
        bool bold = false, italic = false, symbol = false;
        double dots = 0;  // the size in dots
        std::array<ShownGlyph, 256> bytes{};  // ASCII in every face, every byte in "Symbol"
        std::array<double, 256> widths{};  // the same in inches
        std::unordered_map<char32_t, ShownGlyph> others;
        double height = 0, ascent = 0, averageWidth = 0, underline = 0, underlineThickness = 0;  // inches
    };

    explicit TextFaces(ShownText shown) : shown_(std::move(shown)) {}

    Face& face(const PrintFont& font) const;
    // The glyphs a text shows: CR and LF none, a tab a space.
    void shownGlyphs(Face& face, std::string_view text, std::vector<ShownGlyph>& glyphs) const;
    double measure(std::string_view text, const PrintFont& font) const;
    std::size_t characterEnd(std::string_view text, std::size_t at, const PrintFont& font) const;
    const ShownText& shown() const { return shown_; }

private:
    Face makeFace(const PrintFont& font) const;
    ShownGlyph glyphOf(Face& face, char32_t character) const;

    ShownText shown_;
    mutable FontFinder fonts_;
    mutable std::map<std::tuple<std::string, double, bool, bool>, Face> faces_;
    // The faces used last (a listing switches between a few), looked up without the map.
    struct Recent {
        PrintFont font;
        Face* face = nullptr;
    };
    mutable std::array<Recent, 4> recent_{};
    mutable std::size_t nextRecent_ = 0;
};

// Inches of 64ths of a dot.
inline double InchesOf(std::int64_t sixtyFourths) { return sixtyFourths / 64.0 / 1440; }

}  // namespace quillbox::host::pdf
