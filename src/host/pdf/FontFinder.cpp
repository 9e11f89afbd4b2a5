/*
 * Resolves font requests through fontconfig and caches the answers at two levels. face looks in
 * found_ by request, and on a miss asks fontconfig and passes the matching file to open, which
 * keeps one FontFile per path and index in files_. Requests that lead to the same file thus share
 * a pointer, which stays valid as long as the FontFinder lives.
 */
#include "host/pdf/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace quillbox::host::pdf {

FontFinder::FontFinder() { FcInit(); }

FontFinder::~FontFinder() = default;

const FontFile* FontFinder::face(const std::string& family, bool bold, bool italic, char32_t character) {
    const auto key = std::make_tuple(family, bold, italic, character);
    if (const auto known = found_.find(key); known != found_.end()) return known->second;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (character != 0) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, character);
        FcPatternAddCharSet(pattern, FC_CHARSET, characters);
        FcCharSetDestroy(characters);
    }
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    const FontFile* file = nullptr;
    FcChar8* path = nullptr;
    int index = 0;
    // path points into match, so the file is opened before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        file = open(reinterpret_cast<const char*>(path), static_cast<unsigned>(index));
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // A null is remembered too, so a failed request is not sent to fontconfig again.
    return found_[key] = file;
}

const FontFile* FontFinder::faceWith(const std::vector<std::string>& families, char32_t character) {
    for (const std::string& family : families)
        if (const FontFile* file = face(family, false, false); file && file->glyph(character) != 0) return file;
    // families must not be empty, as its front is read here.
    return face(families.front(), false, false);
}

const FontFile* FontFinder::open(const std::string& path, unsigned index) {
    std::unique_ptr<FontFile>& file = files_[{path, index}];
    if (!file) file = FontFile::Open(path, index);
    return file.get();
}

}  // namespace quillbox::host::pdf
