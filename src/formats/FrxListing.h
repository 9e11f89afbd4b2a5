#pragma once

#include "formats/FrxRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::formats {

enum class FrxList { Icons, Graphics };

// One listed picture.
struct FrxItem {
    FrxList list = FrxList::Graphics;
    std::uint64_t position = 0;                  // 1-based: the entry's header, the record's first byte
    std::uint64_t dataOffset = 0;                // 0-based: the picture's first byte
    std::optional<std::uint64_t> declaredSize;   // nothing when the size itself lies past the end
};

struct FrxListing {
    FrxLayout layout = FrxLayout::Vb56;
    std::vector<FrxItem> items;  // in file order
};

// Lists the pictures of an FRX file's bytes: every entry of the old chain, and of the
// later layout the records that hold a picture (see ReadFrxRecords for recordOffsets).
FrxListing ListFrxPictures(std::string_view file, const std::vector<std::uint64_t>& recordOffsets);
FrxListing ListRecordPictures(std::string_view file, const FrxRecords& records);
// The same items handed to visit one by one as the records are walked, kept nowhere.
void ForEachFrxPicture(std::string_view file, const std::vector<std::uint64_t>& recordOffsets,
                       const std::function<void(const FrxItem&)>& visit);

// The picture's declared bytes, or nothing when they run past the end of the file.
std::optional<std::string_view> PictureBytes(std::string_view file, const FrxItem& item);

// An item of the icon or the graphic list with its text ("Icon 3", "Graphic 1"),
// numbered within that list in file order.
struct ListEntry {
    std::string text;
    FrxItem item;
};

std::vector<ListEntry> ListEntries(const FrxListing& listing, FrxList list);
// The text of the list's entry of a 1-based number.
std::string ListEntryText(FrxList list, std::size_t number);

std::string_view LayoutName(FrxLayout layout);

}  // namespace quillbox::formats
