#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::formats {

// What an FRX record holds. Picture: behind "lt\0\0" or the picture object's class id;
// EmptyPicture: such a record whose "lt\0\0" header says 0 bytes and that holds nothing
// after it (a picture property set to none); Text: a 1-, 2- (behind FF) or 4-byte length
// and text; List: List or ItemData, a count and the items; Font: a font object; Object: a
// control's property bag behind its class id; Compound: an OLE compound document (an
// OleObjectBlob) behind a 4-byte length or an OLE object's header; Other: anything else.
enum class RecordKind { Picture, EmptyPicture, Text, List, Font, Object, Compound, Other };

struct FontValue {
    std::string name;
    double points = 0;
    unsigned weight = 0;
    bool italic = false, underline = false, strikethrough = false;
};

struct FrxRecord {
    FrxRecord() = default;
    FrxRecord(RecordKind kind, std::uint64_t offset, std::uint64_t size) : kind(kind), offset(offset), size(size) {}

    RecordKind kind = RecordKind::Other;
    std::uint64_t offset = 0;  // 0-based: the record's first byte
    std::uint64_t size = 0;    // the bytes the record declares, its length fields included
    bool runsPastEnd = false;  // the declared size reaches beyond the file's last byte
    bool unread = false;       // at an offset a form names, no record of any shape reads
    // Picture: where its bytes start and how many it declares (nothing when the size
    // itself lies past the end).
    std::uint64_t dataOffset = 0;
    std::optional<std::uint64_t> dataSize;
    std::vector<std::string> texts;  // Text: the one text; List: the items
    std::optional<FontValue> font;
    std::string classId;  // Object: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
};

// "text", "list", "font", "object", "compound", "empty" (an empty picture), "other", or a
// picture's kind as the listing names it (ICO ... EMF, "invalid").
std::string RecordKindName(std::string_view file, const FrxRecord& record);

}  // namespace quillbox::formats
