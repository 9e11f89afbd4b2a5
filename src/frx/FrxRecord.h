#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::frx {

// What an FRX record holds. Picture: behind "lt\0\0" or the picture object's class id;
// Text: a 1-, 2- (behind FF) or 4-byte length and text; List: List or ItemData, a count and
// the items; Font: a font object; Object: a control's property bag behind its class id;
// Other: anything else, also a picture record that holds no picture.
enum class RecordKind { Picture, Text, List, Font, Object, Other };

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

}  // namespace quillbox::frx
