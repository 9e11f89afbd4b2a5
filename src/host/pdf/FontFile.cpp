/*
 * Opens one face of a font file with HarfBuzz, reads its metrics once and answers glyph, advance
 * and subset requests from it. Outside code gets a FontFile through Open, which rejects data
 * without glyphs and then has readMetrics fill the members that the getters return. The metrics
 * come partly from raw table bytes and partly from HarfBuzz's metrics calls, in font units either
 * way. The object owns its face and font and releases both on destruction.
 */
#include "host/pdf/FontFile.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace quillbox::host::pdf {

namespace {

// A big-endian 16-bit value of a table, 0 past its end.
int TableShort(hb_blob_t* table, unsigned offset, bool isSigned) {
    unsigned length = 0;
    const char* data = hb_blob_get_data(table, &length);
    if (offset + 2 > length) return 0;
    const unsigned value = (static_cast<unsigned char>(data[offset]) << 8) | static_cast<unsigned char>(data[offset + 1]);
    // Signed values from 0x8000 up stand for negative numbers: 0xFF38 is 65336, and minus 65536
    // gives -200.
    return isSigned && value >= 0x8000 ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
}

// A metric the font lacks comes back as 0, which readMetrics relies on for the cap height.
int Position(hb_font_t* font, hb_ot_metrics_tag_t tag) {
    hb_position_t value = 0;
    hb_ot_metrics_get_position(font, tag, &value);
    return value;
}

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(const std::string& path, unsigned index) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) return nullptr;
    hb_face_t* face = hb_face_create(blob, index);
    // The face keeps its own reference to the blob, so this one can go.
    hb_blob_destroy(blob);
    // hb_face_create returns a face even for data that is no font; having no glyphs is what gives
    // it away.
    if (hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        return nullptr;
    }
    std::unique_ptr<FontFile> file(new FontFile(face, hb_font_create(face)));
    file->readMetrics();
    file->path_ = path;
    file->index_ = index;
    return file;
}

FontFile::FontFile(hb_face_t* face, hb_font_t* font) : face_(face), font_(font) {}

FontFile::~FontFile() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
}

void FontFile::readMetrics() {
    unitsPerEm_ = static_cast<int>(hb_face_get_upem(face_));
    hb_blob_t* hhea = hb_face_reference_table(face_, HB_TAG('h', 'h', 'e', 'a'));
    ascender_ = TableShort(hhea, 4, true);
    // The table stores a depth below the baseline as a negative number: -400 becomes 400.
    descender_ = -TableShort(hhea, 6, true);
    hb_blob_destroy(hhea);
    // A font without this table yields an empty blob, whose fields read as 0, so the hhea values
    // above stay in place.
    hb_blob_t* os2 = hb_face_reference_table(face_, HB_TAG('O', 'S', '/', '2'));
    averageWidth_ = TableShort(os2, 2, true);
    // Fonts that ask for their typographic metrics get them, as FreeType's users do.
    if (TableShort(os2, 62, false) & 0x80) {
        ascender_ = TableShort(os2, 68, true);
        descender_ = -TableShort(os2, 70, true);
    }
    hb_blob_destroy(os2);
    underlinePosition_ = -Position(font_, HB_OT_METRICS_TAG_UNDERLINE_OFFSET);
    underlineThickness_ = Position(font_, HB_OT_METRICS_TAG_UNDERLINE_SIZE);
    capHeight_ = Position(font_, HB_OT_METRICS_TAG_CAP_HEIGHT);
    if (capHeight_ == 0) capHeight_ = ascender_;
    hb_blob_t* head = hb_face_reference_table(face_, HB_TAG('h', 'e', 'a', 'd'));
    box_ = {TableShort(head, 36, true), TableShort(head, 38, true), TableShort(head, 40, true), TableShort(head, 42, true)};
    italic_ = (TableShort(head, 44, false) & 2) != 0;
    hb_blob_destroy(head);
    hb_blob_t* cff = hb_face_reference_table(face_, HB_TAG('C', 'F', 'F', ' '));
    cff_ = hb_blob_get_length(cff) > 0;
    hb_blob_destroy(cff);
    char name[128];
    // Goes in as the buffer's size, terminator included, and comes back as the length written, so
    // a longer name is cut to at most 127 bytes.
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    postScriptName_.assign(name, size);
    // The name goes unescaped into PDF names, where blanks and delimiters would end it: "My
    // Font(1)" becomes "MyFont1".
    std::erase_if(postScriptName_, [](char c) { return c <= ' ' || c > '~' || std::string_view("()<>[]{}/%#").find(c) != std::string_view::npos; });
    if (postScriptName_.empty()) postScriptName_ = "Font";
}

std::uint32_t FontFile::glyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, character, &glyph) ? glyph : 0;
}

int FontFile::advance(std::uint32_t glyph) const { return hb_font_get_glyph_h_advance(font_, glyph); }

std::string FontFile::subset(const std::vector<std::uint32_t>& glyphs) const {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) return {};
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    hb_set_add(kept, 0);
    for (const std::uint32_t glyph : glyphs) hb_set_add(kept, glyph);
    // Glyphs keep their numbers, which the pages' texts already name; no names or
    // layout tables, which a PDF viewer does not read.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING |
                                         HB_SUBSET_FLAGS_DESUBROUTINIZE);
    for (const hb_tag_t dropped : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                                   HB_TAG('k', 'e', 'r', 'n'), HB_TAG('n', 'a', 'm', 'e')})
        hb_set_add(hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG), dropped);
    hb_face_t* made = hb_subset_or_fail(face_, input);
    hb_subset_input_destroy(input);
    if (!made) return {};
    hb_blob_t* blob = hb_face_reference_blob(made);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    // Copied out before the blob that owns the memory is released.
    std::string bytes(data, length);
    hb_blob_destroy(blob);
    hb_face_destroy(made);
    return bytes;
}

}  // namespace quillbox::host::pdf
