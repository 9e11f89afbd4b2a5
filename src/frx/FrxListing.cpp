/*
 * Finds the pictures in the bytes of an FRX file, which may have one of two layouts. The file is
 * first tried as an old chain of 4-byte headers and data, accepted only when it fits the file
 * exactly and its contents agree. Otherwise each record offset, given by the caller or found by
 * walking the length fields, becomes an item whose data start and size depend on the record's
 * header. Items hold offsets, not data, so PictureBytes() needs the same file bytes again.
 */
#include "frx/FrxListing.h"

#include "host/LittleEndian.h"
#include "frx/PictureKind.h"

#include <algorithm>

namespace quillbox::frx {

using host::HasAt;
using host::U16At;
using host::U32At;
using host::UnsignedAt;

namespace {

constexpr std::uint64_t kOldIconSize = 766;
constexpr std::size_t kOldHeaderSize = 4;
constexpr std::string_view kPictureTag{"lt\0\0", 4};
// The class id of the picture object as stored: {0BE35204-8F91-11CE-9DE3-00AA004BB851}.
constexpr std::string_view kPictureClassId{"\x04\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16};

std::uint64_t OldEntrySize(std::string_view file, std::size_t at) {
    // Dereferenced without a check, so the caller must make sure that a whole header is left, as
    // OldChain() does.
    return *UnsignedAt(file, at, 3);
}

// The old chain's entries when they tile the file exactly from its first byte to its end.
std::optional<std::vector<FrxItem>> OldChain(std::string_view file) {
    std::vector<FrxItem> entries;
    std::uint64_t at = 0;
    while (at < file.size()) {
        if (file.size() - at < kOldHeaderSize) return std::nullopt;
        const std::uint64_t size = OldEntrySize(file, at);
        // Subtracting from what is left avoids a sum that could overflow. In a 774-byte file whose
        // first size is 766, the next header is at 770 with no data room behind it, so its size
        // must be 0; the items get positions 1 and 771.
        if (size > file.size() - at - kOldHeaderSize) return std::nullopt;
        entries.push_back({size == kOldIconSize ? FrxList::Icons : FrxList::Graphics, at + 1, at + kOldHeaderSize, size});
        at += kOldHeaderSize + size;
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

bool StartsLikeRecordPicture(std::string_view data) {
    return data.starts_with(kPictureTag) || data.starts_with(kPictureClassId);
}

// Newer records also start with a 4-byte length and can tile a file just as well, so one newer
// picture header anywhere rules the old layout out, and at least one recognised picture is
// required.
bool LooksOld(std::string_view file, const std::vector<FrxItem>& chain) {
    bool anyPicture = false;
    for (const FrxItem& entry : chain) {
        const std::string_view data = *PictureBytes(file, entry);
        if (StartsLikeRecordPicture(data)) return false;
        anyPicture = anyPicture || KindOfPicture(data) != PictureKind::Invalid;
    }
    return anyPicture;
}

// The picture of the record at offset: behind "lt\0\0" and its size, behind the picture
// object's class id, "lt\0\0" and its size, or else the record's own bytes.
FrxItem RecordPicture(std::string_view file, std::uint64_t offset) {
    // For a record at 100, a tag at 104 puts the size at 108 and the data at 112; a class id at
    // 104 puts the tag at 120, the size at 124 and the data at 128. A size that cannot be read
    // stays empty.
    FrxItem item{FrxList::Graphics, offset + 1, offset + 4, std::nullopt};
    if (HasAt(file, offset + 4, kPictureTag)) {
        item.dataOffset = offset + 12;
        if (auto size = U32At(file, offset + 8)) item.declaredSize = *size;
    } else if (HasAt(file, offset + 4, kPictureClassId) && HasAt(file, offset + 20, kPictureTag)) {
        item.dataOffset = offset + 28;
        if (auto size = U32At(file, offset + 24)) item.declaredSize = *size;
    } else if (auto size = U32At(file, offset)) {
        item.declaredSize = *size;
    }
    // A record cut short by the end of the file has no complete bytes, so what remains of it
    // decides the list.
    const std::string_view available = item.dataOffset < file.size() ? file.substr(item.dataOffset) : std::string_view();
    const std::optional<std::string_view> bytes = PictureBytes(file, item);
    if (StartsLikeIcon(bytes ? *bytes : available)) item.list = FrxList::Icons;
    return item;
}

// Offsets of the records from 0 on, up to the first one that would run past the end.
std::vector<std::uint64_t> WalkRecords(std::string_view file) {
    std::vector<std::uint64_t> offsets;
    std::uint64_t at = 0;
    while (auto length = U32At(file, at)) {
        if (*length > file.size() - at - 4) break;
        offsets.push_back(at);
        at += 4 + std::uint64_t{*length};
    }
    return offsets;
}

std::vector<std::uint64_t> OffsetsInside(std::string_view file, std::vector<std::uint64_t> offsets) {
    // Offsets 40, 12, 40 become 12, 40: each record is listed once, in file order. unique() drops
    // only neighbours, hence the sort before it.
    std::erase_if(offsets, [&](std::uint64_t offset) { return offset >= file.size(); });
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

}  // namespace

std::optional<std::string_view> PictureBytes(std::string_view file, const FrxItem& item) {
    // The offset is tested before it is subtracted, since an unsigned difference would wrap. The
    // result is a view into file and must not outlive it.
    if (!item.declaredSize || item.dataOffset > file.size() || *item.declaredSize > file.size() - item.dataOffset)
        return std::nullopt;
    return file.substr(item.dataOffset, *item.declaredSize);
}

FrxListing ListFrxPictures(std::string_view file, const std::vector<std::uint64_t>& recordOffsets) {
    if (std::optional<std::vector<FrxItem>> chain = OldChain(file); chain && LooksOld(file, *chain))
        return {FrxLayout::Old, std::move(*chain)};
    FrxListing listing{FrxLayout::Vb56, {}};
    std::vector<std::uint64_t> offsets = OffsetsInside(file, recordOffsets);
    if (offsets.empty()) offsets = WalkRecords(file);
    for (std::uint64_t offset : offsets) {
        FrxItem item = RecordPicture(file, offset);
        // A declared size of 0 drops the record; an unknown size differs from 0 and stays listed.
        if (item.declaredSize != 0u) listing.items.push_back(item);
    }
    return listing;
}

std::vector<ListEntry> ListEntries(const FrxListing& listing, FrxList list) {
    std::vector<ListEntry> entries;
    for (const FrxItem& item : listing.items)
        if (item.list == list)
            entries.push_back({(list == FrxList::Icons ? "Icon " : "Graphic ") + std::to_string(entries.size() + 1), item});
    return entries;
}

std::string_view LayoutName(FrxLayout layout) { return layout == FrxLayout::Old ? "old" : "vb56"; }

}  // namespace quillbox::frx
