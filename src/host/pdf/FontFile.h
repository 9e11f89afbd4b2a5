#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_face_t;
struct hb_font_t;

namespace quillbox::host::pdf {

// A TrueType or OpenType font file, read through HarfBuzz: its characters' glyphs, their
// advances and the font's metrics in font units, and subsets of it to embed.
class FontFile {
public:
    // The face at index of the file at path, or null when it cannot be read as a font.
    static std::unique_ptr<FontFile> Open(const std::string& path, unsigned index);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // The glyph of a character, 0 (the missing glyph) when the font has none.
    std::uint32_t glyph(char32_t character) const;
    int advance(std::uint32_t glyph) const;

    int unitsPerEm() const { return unitsPerEm_; }
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }  // below the baseline: positive
    int averageWidth() const { return averageWidth_; }
    int underlinePosition() const { return underlinePosition_; }  // below the baseline: positive
    int underlineThickness() const { return underlineThickness_; }
    int capHeight() const { return capHeight_; }
    // The font's bounding box, left, bottom, right, top.
    const std::vector<int>& box() const { return box_; }
    bool italic() const { return italic_; }
    // Outlines in CFF (an OpenType font) rather than TrueType's glyf table.
    bool cffOutlines() const { return cff_; }
    const std::string& postScriptName() const { return postScriptName_; }
    const std::string& path() const { return path_; }
    unsigned index() const { return index_; }

    // The font file with only the glyphs given (and the missing glyph), each at its own
    // number; empty when HarfBuzz cannot make it.
    std::string subset(const std::vector<std::uint32_t>& glyphs) const;

private:
    FontFile(hb_face_t* face, hb_font_t* font);
    void readMetrics();

    hb_face_t* face_;
    hb_font_t* font_;
    int unitsPerEm_ = 1000;
    int ascender_ = 0, descender_ = 0, averageWidth_ = 0;
    int underlinePosition_ = 0, underlineThickness_ = 0, capHeight_ = 0;
    std::vector<int> box_{0, 0, 0, 0};
    bool italic_ = false;
    bool cff_ = false;
    std::string postScriptName_;
    std::string path_;
    unsigned index_ = 0;
};

}  // namespace quillbox::host::pdf
