/*
 * Tells a picture's format from its bytes alone. KindOfPicture tries one format after another and
 * the first match wins; the checks look at signatures and at whether headers fit in the bytes,
 * without decoding an image. StartsLikeIcon compares just the first four bytes, so it also accepts
 * an icon that KindOfPicture calls Invalid.
 */
#include "formats/PictureKind.h"

#include "host/LittleEndian.h"
#include "host/Metafile.h"

#include <algorithm>
#include <array>

namespace quillbox::formats {

using host::HasAt;
using host::U16At;
using host::U32At;

namespace {

// The explicit length keeps the NUL bytes, at which a plain literal would end.
constexpr std::string_view kIconStart{"\0\0\1\0", 4};
constexpr std::string_view kCursorStart{"\0\0\2\0", 4};

// An icon or cursor directory whose every image lies inside the bytes.
bool IsIconDirectory(std::string_view bytes) {
    constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;
    const auto count = U16At(bytes, 4);
    // Two images need 6 + 2 * 16 = 38 bytes. Passing this check is what lets the loop dereference
    // its reads unchecked.
    if (!count || *count == 0 || bytes.size() < kDirectorySize + kEntrySize * *count) return false;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::size_t entry = kDirectorySize + kEntrySize * i;
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap.
        const std::uint64_t length = *U32At(bytes, entry + 8), offset = *U32At(bytes, entry + 12);
        if (length == 0 || offset + length > bytes.size()) return false;
    }
    return true;
}

bool IsBitmapFile(std::string_view bytes) {
    constexpr std::size_t kFileHeaderSize = 14;
    constexpr std::array<std::uint32_t, 7> kInfoHeaderSizes{12, 40, 52, 56, 64, 108, 124};
    if (!HasAt(bytes, 0, "BM")) return false;
    const auto infoSize = U32At(bytes, kFileHeaderSize);
    // These four bytes lie before the info size, so they are present whenever infoSize is.
    const auto pixelsAt = U32At(bytes, 10);
    if (!infoSize || std::find(kInfoHeaderSizes.begin(), kInfoHeaderSizes.end(), *infoSize) == kInfoHeaderSizes.end())
        return false;
    // With a 40-byte info header at least 54 bytes are needed, and the pixel offset must fall
    // inside the bytes.
    return bytes.size() >= kFileHeaderSize + *infoSize && *pixelsAt < bytes.size();
}

bool IsGif(std::string_view bytes) {
    constexpr std::size_t kScreenDescriptorEnd = 13;
    return (HasAt(bytes, 0, "GIF87a") || HasAt(bytes, 0, "GIF89a")) && bytes.size() > kScreenDescriptorEnd;
}

bool IsJpeg(std::string_view bytes) { return HasAt(bytes, 0, "\xFF\xD8\xFF") && bytes.size() > 4; }

bool IsEnhancedMetafile(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 88;
    // Fewer than four bytes give an empty optional, which never equals 1.
    return U32At(bytes, 0) == 1u && HasAt(bytes, 40, " EMF") && bytes.size() >= kHeaderSize;
}

}  // namespace

bool StartsLikeIcon(std::string_view bytes) {
    return bytes.starts_with(kIconStart) || bytes.starts_with(kCursorStart);
}

PictureKind KindOfPicture(std::string_view bytes) {
    // A matching start settles the format: a broken directory is Invalid and no other format is
    // tried.
    if (bytes.starts_with(kIconStart)) return IsIconDirectory(bytes) ? PictureKind::Ico : PictureKind::Invalid;
    if (bytes.starts_with(kCursorStart)) return IsIconDirectory(bytes) ? PictureKind::Cur : PictureKind::Invalid;
    if (IsBitmapFile(bytes)) return PictureKind::Bmp;
    if (IsGif(bytes)) return PictureKind::Gif;
    if (IsJpeg(bytes)) return PictureKind::Jpeg;
    if (IsEnhancedMetafile(bytes)) return PictureKind::Emf;
    if (host::ReadMetafile(bytes)) return PictureKind::Wmf;
    return PictureKind::Invalid;
}

std::string_view PictureKindName(PictureKind kind) {
    switch (kind) {
    case PictureKind::Ico: return "ICO";
    case PictureKind::Cur: return "CUR";
    case PictureKind::Bmp: return "BMP";
    case PictureKind::Gif: return "GIF";
    case PictureKind::Jpeg: return "JPEG";
    case PictureKind::Wmf: return "WMF";
    case PictureKind::Emf: return "EMF";
    // Shares the final return with any value outside the enumerators.
    case PictureKind::Invalid: break;
    }
    return "invalid";
}

}  // namespace quillbox::formats
