/*
 * Splits the bytes of a metafile into records in one forward pass: an optional placeable header,
 * the fixed header, then size-prefixed records until one with function 0. The parameters are views
 * into the caller's bytes, so these must outlive the result.
 */
#include "host/Metafile.h"

#include "host/LittleEndian.h"

namespace quillbox::host {

namespace {

constexpr std::string_view kPlaceableKey = "\xD7\xCD\xC6\x9A";
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kRecordHeaderSize = 6;

// Dereferences without a check, so the caller must first know that both bytes exist; ReadMetafile
// tests the length of the placeable header before calling.
int SignedWordAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::int16_t>(*U16At(bytes, offset));
}

bool IsMetafileHeader(std::string_view bytes, std::size_t at) {
    const auto type = U16At(bytes, at);
    const auto headerWords = U16At(bytes, at + 2);
    const auto version = U16At(bytes, at + 4);
    return type && headerWords && version && (*type == 1 || *type == 2) && *headerWords == kHeaderSize / 2 &&
           (*version == 0x0100 || *version == 0x0300) && bytes.size() >= at + kHeaderSize;
}

}  // namespace

std::optional<Metafile> ReadMetafile(std::string_view bytes) {
    Metafile metafile;
    std::size_t at = 0;
    if (HasAt(bytes, 0, kPlaceableKey)) {
        if (bytes.size() < kPlaceableSize) return std::nullopt;
        metafile.placeable = MetafileBounds{SignedWordAt(bytes, 6), SignedWordAt(bytes, 8), SignedWordAt(bytes, 10),
                                            SignedWordAt(bytes, 12), static_cast<int>(*U16At(bytes, 14))};
        at = kPlaceableSize;
    }
    if (!IsMetafileHeader(bytes, at)) return std::nullopt;
    metafile.objectCount = static_cast<std::uint16_t>(*U16At(bytes, at + 10));
    at += kHeaderSize;
    while (at < bytes.size()) {
        const auto words = U32At(bytes, at);
        const auto function = U16At(bytes, at + 4);
        // A record counts its own header, so fewer than 3 words is refused; otherwise a size of 0
        // would never advance and the parameter length would wrap.
        if (!words || !function || *words < kRecordHeaderSize / 2) return std::nullopt;
        // Sizes are in 16-bit words, doubled in 64 bits so that a huge count cannot wrap: 5 words
        // are 10 bytes, 4 of them parameters.
        const std::uint64_t length = std::uint64_t{*words} * 2;
        if (length > bytes.size() - at) return std::nullopt;
        if (*function == 0) return metafile;
        metafile.records.push_back({static_cast<std::uint16_t>(*function),
                                    bytes.substr(at + kRecordHeaderSize, length - kRecordHeaderSize)});
        at += length;
    }
    return std::nullopt;  // cut off before its end record
}

}  // namespace quillbox::host
