#pragma once

#include "host/pdf/FontFile.h"
#include "host/pdf/PdfWriter.h"
#include "host/pdf/TextFaces.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quillbox::host::pdf {

// The fonts a document's pages use, each embedded once at the end as a subset of the
// glyphs drawn: a Type 0 font over a CID font whose CIDs are the glyph numbers
// (Identity-H), with the widths and a ToUnicode map so that text can be copied and searched.
class EmbeddedFonts {
public:
    // The font's resource name ("F1"), the first use reserving its objects.
    const std::string& use(PdfWriter& writer, const FontFile& file);
    // Notes the glyphs of a run drawn in the font, for the subset, the widths and the text map.
    void draw(const FontFile& file, const ShownGlyph* first, const ShownGlyph* last) {
        std::vector<char32_t>& characters = used_[&file].characters;
        for (const ShownGlyph* drawn = first; drawn != last; ++drawn) {
            if (drawn->glyph >= characters.size()) characters.resize(drawn->glyph + 1, kUnused);
            if (characters[drawn->glyph] == kUnused) characters[drawn->glyph] = drawn->character;
        }
    }
    // The resource dictionary's font entries: /F1 n 0 R ...
    std::string resources() const;
    void write(PdfWriter& writer) const;

private:
    static constexpr char32_t kUnused = 0xFFFFFFFF;
    struct Used {
        std::string name;
        int object = 0;
        std::vector<char32_t> characters;  // by glyph: the character it shows, kUnused when not drawn
    };
    void write(PdfWriter& writer, const FontFile& file, const Used& used) const;

    std::map<const FontFile*, Used> used_;
};

}  // namespace quillbox::host::pdf
