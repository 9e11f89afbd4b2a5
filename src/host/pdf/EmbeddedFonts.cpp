/*
 * Collects the fonts and glyphs drawn on a document's pages and turns each font into PDF objects.
 * use gives a font its name and object number and draw records its glyphs; both meet in the entry
 * of used_ keyed by the FontFile's address, so the FontFile must still exist when write runs. use
 * has to come before draw for a font, because the name is taken from the size of the map. The
 * public write hands each font that has an object number to the private one, which builds the
 * subset, widths and text map from the same glyph list.
 */
#include "host/pdf/EmbeddedFonts.h"

namespace quillbox::host::pdf {

namespace {

// Units of a glyph space of 1000 to the em.
void AppendScaled(std::string& out, int units, const FontFile& file) {
    // With 2048 units to the em, 1024 becomes 500.
    AppendNumber(out, units * 1000.0 / file.unitsPerEm());
}

// A subset's six-letter tag, different for every font of the document.
std::string SubsetTag(int number) {
    std::string tag = "QBAAAA";
    // Base 26 digits fill the last four letters from the right: 28 gives C, then B, so the tag is
    // QBAABC+.
    for (int i = 5; i >= 2 && number > 0; --i, number /= 26) tag[static_cast<std::size_t>(i)] = static_cast<char>('A' + number % 26);
    return tag + "+";
}

void AppendHex16(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const int shift : {12, 8, 4, 0}) out += kHex[(value >> shift) & 0xF];
}

// Writes each run of consecutive glyphs as its first number and a list of widths: glyphs 3, 4 and
// 7 give [3[w3 w4]7[w7]].
std::string Widths(const FontFile& file, const std::vector<std::uint32_t>& glyphs) {
    std::string widths = "[";
    for (std::size_t i = 0; i < glyphs.size();) {
        AppendInteger(widths, glyphs[i]);
        widths += '[';
        std::size_t run = i;
        for (; run < glyphs.size() && glyphs[run] == glyphs[i] + (run - i); ++run) {
            if (run > i) widths += ' ';
            AppendScaled(widths, file.advance(glyphs[run]), file);
        }
        widths += ']';
        i = run;
    }
    return widths + "]";
}

std::string TextMap(const std::vector<std::uint32_t>& glyphs, const std::vector<char32_t>& characters) {
    std::string map =
        "/CIDInit/ProcSet findresource begin 12 dict begin begincmap/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)"
        "/Supplement 0>>def/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n1 begincodespacerange<0000><FFFF>"
        "endcodespacerange\n";
    // A bfchar block may hold at most 100 entries, so 250 glyphs become blocks of 100, 100 and 50.
    for (std::size_t start = 0; start < glyphs.size(); start += 100) {
        const std::size_t end = std::min(glyphs.size(), start + 100);
        map += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            const char32_t c = characters[glyphs[i]];
            map += '<';
            AppendHex16(map, glyphs[i]);
            map += "><";
            // Characters above U+FFFF are written as a UTF-16 surrogate pair: U+1F600 becomes D83D
            // DE00.
            if (c >= 0x10000) {
                AppendHex16(map, 0xD800 + ((c - 0x10000) >> 10));
                AppendHex16(map, 0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                AppendHex16(map, c);
            }
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap CMapName currentdict/CMap defineresource pop end end\n";
}

}  // namespace

const std::string& EmbeddedFonts::use(PdfWriter& writer, const FontFile& file) {
    Used& used = used_[&file];
    if (used.object == 0) {
        used.object = writer.reserve();
        // The lookup above has already inserted the entry, so the size counts it and the first
        // font is F1.
        used.name = "F" + std::to_string(used_.size());
    }
    return used.name;
}

std::string EmbeddedFonts::resources() const {
    std::string entries;
    for (const auto& [file, used] : used_)
        if (used.object != 0) entries += "/" + used.name + " " + Reference(used.object);
    return entries;
}

void EmbeddedFonts::write(PdfWriter& writer) const {
    for (const auto& [file, used] : used_)
        if (used.object != 0) write(writer, *file, used);
}

void EmbeddedFonts::write(PdfWriter& writer, const FontFile& file, const Used& used) const {
    std::vector<std::uint32_t> glyphs;
    for (std::uint32_t glyph = 0; glyph < used.characters.size(); ++glyph)
        if (used.characters[glyph] != kUnused) glyphs.push_back(glyph);
    const std::string name = "/" + SubsetTag(used.object) + file.postScriptName();
    // The numbers are reserved first so that the objects can refer to one another whatever order
    // they are written in.
    const int cidFont = writer.reserve(), descriptor = writer.reserve(), program = writer.reserve(),
              textMap = writer.reserve();
    const bool cff = file.cffOutlines();
    // subset returns a whole font file, so CFF outlines go in as an OpenType program under
    // FontFile3, and TrueType ones under FontFile2.
    writer.stream(program, cff ? "/Subtype/OpenType" : "", file.subset(glyphs), true);
    writer.stream(textMap, "", TextMap(glyphs, used.characters), true);
    std::string box;
    for (const int edge : file.box()) {
        box += box.empty() ? "" : " ";
        AppendScaled(box, edge, file);
    }
    std::string metrics = "/Ascent ";
    AppendScaled(metrics, file.ascender(), file);
    metrics += "/Descent ";
    // FontFile gives the descender as a positive depth, while PDF expects it negative.
    AppendScaled(metrics, -file.descender(), file);
    metrics += "/CapHeight ";
    AppendScaled(metrics, file.capHeight(), file);
    writer.object(descriptor, "<</Type/FontDescriptor/FontName" + name + "/Flags " + (file.italic() ? "96" : "32") +
                                  "/FontBBox[" + box + "]/ItalicAngle 0" + metrics + "/StemV 80" +
                                  (cff ? "/FontFile3 " : "/FontFile2 ") + Reference(program) + ">>");
    writer.object(cidFont, std::string("<</Type/Font/Subtype/") + (cff ? "CIDFontType0" : "CIDFontType2") + "/BaseFont" +
                               name + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>" +
                               "/FontDescriptor " + Reference(descriptor) + "/W" + Widths(file, glyphs) +
                               (cff ? "" : "/CIDToGIDMap/Identity") + ">>");
    writer.object(used.object, "<</Type/Font/Subtype/Type0/BaseFont" + name + "/Encoding/Identity-H/DescendantFonts[" +
                                   Reference(cidFont) + "]/ToUnicode " + Reference(textMap) + ">>");
}

}  // namespace quillbox::host::pdf
