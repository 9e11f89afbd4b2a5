/*
 * Turns an FRX file's records into picture items and sorts them into the icon and graphic lists.
 * ListsPicture filters and ItemOf converts, both for records already read and for records streamed
 * by ForEachFrxRecord, so the two routes agree. Items hold offsets rather than bytes, so
 * PictureBytes needs the same file they were made from.
 */
#include "formats/FrxListing.h"

#include "formats/PictureKind.h"

namespace quillbox::formats {

namespace {

constexpr std::uint64_t kOldIconSize = 766;

FrxItem ItemOf(std::string_view file, FrxLayout layout, const FrxRecord& record) {
    FrxItem item{FrxList::Graphics, record.offset + 1, record.dataOffset, record.dataSize};
    if (layout == FrxLayout::Old) {
        // Here size alone decides: 766 data bytes mean an icon, whatever they contain.
        if (record.dataSize == kOldIconSize) item.list = FrxList::Icons;
        return item;
    }
    const std::string_view available = item.dataOffset < file.size() ? file.substr(item.dataOffset) : std::string_view();
    const std::optional<std::string_view> bytes = PictureBytes(file, item);
    // A picture that runs past the end is judged by the bytes that are left, so a cut-off icon
    // still lands among the icons.
    if (StartsLikeIcon(bytes ? *bytes : available)) item.list = FrxList::Icons;
    return item;
}

// Every entry of the old chain is listed; of the later layout, the records that hold a picture.
bool ListsPicture(FrxLayout layout, const FrxRecord& record) {
    return layout == FrxLayout::Old || record.kind == RecordKind::Picture;
}

}  // namespace

std::optional<std::string_view> PictureBytes(std::string_view file, const FrxItem& item) {
    // Comparing with the bytes left avoids a sum that could wrap: in a 100-byte file, offset 90
    // allows size 10 but not 11.
    if (!item.declaredSize || item.dataOffset > file.size() || *item.declaredSize > file.size() - item.dataOffset)
        return std::nullopt;
    return file.substr(item.dataOffset, *item.declaredSize);
}

FrxListing ListRecordPictures(std::string_view file, const FrxRecords& records) {
    FrxListing listing{records.layout, {}};
    for (const FrxRecord& record : records.records)
        if (ListsPicture(records.layout, record))
            listing.items.push_back(ItemOf(file, records.layout, record));
    return listing;
}

void ForEachFrxPicture(std::string_view file, const std::vector<std::uint64_t>& recordOffsets,
                       const std::function<void(const FrxItem&)>& visit) {
    ForEachFrxRecord(file, recordOffsets, [&](FrxLayout layout, const FrxRecord& record) {
        if (ListsPicture(layout, record)) visit(ItemOf(file, layout, record));
    });
}

FrxListing ListFrxPictures(std::string_view file, const std::vector<std::uint64_t>& recordOffsets) {
    // Asked for separately, since the visitor below receives items without their layout.
    FrxListing listing{FrxLayoutOf(file), {}};
    ForEachFrxPicture(file, recordOffsets, [&](const FrxItem& item) { listing.items.push_back(item); });
    return listing;
}

std::vector<ListEntry> ListEntries(const FrxListing& listing, FrxList list) {
    std::vector<ListEntry> entries;
    // Graphic, icon, graphic gives "Graphic 1" and "Graphic 2": skipped items take no number.
    for (const FrxItem& item : listing.items)
        if (item.list == list)
            entries.push_back({ListEntryText(list, entries.size() + 1), item});
    return entries;
}

std::string ListEntryText(FrxList list, std::size_t number) {
    return (list == FrxList::Icons ? "Icon " : "Graphic ") + std::to_string(number);
}

std::string_view LayoutName(FrxLayout layout) { return layout == FrxLayout::Old ? "old" : "vb56"; }

}  // namespace quillbox::formats
