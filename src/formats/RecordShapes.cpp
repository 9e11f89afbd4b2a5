#include "formats/RecordShapes.h"

#include "host/LittleEndian.h"

#include <algorithm>
#include <cstdio>

namespace quillbox::formats {

using host::HasAt;
using host::U16At;
using host::U32At;

namespace {

constexpr std::string_view kPictureTag{"lt\0\0", 4};
// Class ids as stored: the picture object {0BE35204-8F91-11CE-9DE3-00AA004BB851} and the
// font object {0BE35203-...}.
constexpr std::string_view kPictureClassId{"\x04\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16};
constexpr std::string_view kFontClassId{"\x03\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16};
constexpr std::size_t kClassIdSize = 16;
// The first bytes of every OLE compound document (structured storage).
constexpr std::string_view kCompoundSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
constexpr std::uint32_t kOleHeaderSize = 24;
// More items than a list typed in at design time holds: a walk tries a list at every offset.
constexpr std::uint32_t kMostListItems = 1024;
constexpr unsigned char kLongTextMark = 0xFF;

unsigned char ByteAt(std::string_view file, std::uint64_t at) { return static_cast<unsigned char>(file[at]); }

std::uint64_t Remaining(std::string_view file, std::uint64_t offset) { return file.size() - offset; }

// A record of kind whose 4-byte length at offset counts the bytes after it.
FrxRecord LengthRecord(std::string_view file, std::uint64_t offset, RecordKind kind) {
    FrxRecord record(kind, offset, 4 + std::uint64_t{*U32At(file, offset)});
    record.runsPastEnd = record.size > Remaining(file, offset);
    return record;
}

// Whether the record's bytes end where its header ends: nothing follows it.
bool HoldsOnly(const FrxRecord& record, std::uint64_t headerEnd) { return record.offset + record.size == headerEnd; }

// A record whose data, from dataAt on, is an OLE compound document is one, whatever its
// header's shape.
FrxRecord MarkedCompound(std::string_view file, FrxRecord record, std::uint64_t dataAt) {
    if (HasAt(file, dataAt, kCompoundSignature)) record.kind = RecordKind::Compound;
    return record;
}

std::optional<FrxRecord> PictureRecord(std::string_view file, std::uint64_t offset) {
    std::uint64_t tagAt = offset + 4;
    if (!HasAt(file, tagAt, kPictureTag)) {
        if (!HasAt(file, offset + 4, kPictureClassId) || !HasAt(file, offset + 4 + kClassIdSize, kPictureTag))
            return std::nullopt;
        tagAt += kClassIdSize;
    }
    FrxRecord record = LengthRecord(file, offset, RecordKind::Picture);
    record.dataOffset = tagAt + 8;
    if (auto size = U32At(file, tagAt + 4)) record.dataSize = *size;
    if (record.dataSize == 0u) record.kind = HoldsOnly(record, record.dataOffset) ? RecordKind::EmptyPicture : RecordKind::Other;
    return record;
}

std::optional<FontValue> ReadFont(std::string_view font) {
    constexpr std::size_t kNameAt = 11;
    constexpr double kUnitsPerPoint = 10000;
    constexpr unsigned kItalic = 2, kUnderline = 4, kStrikethrough = 8;
    if (font.size() < kNameAt || font.size() - kNameAt < ByteAt(font, kNameAt - 1)) return std::nullopt;
    const unsigned flags = ByteAt(font, 3);
    return FontValue{std::string(font.substr(kNameAt, ByteAt(font, kNameAt - 1))), *U32At(font, 6) / kUnitsPerPoint,
                     *U16At(font, 4), (flags & kItalic) != 0, (flags & kUnderline) != 0, (flags & kStrikethrough) != 0};
}

std::optional<FrxRecord> FontRecord(std::string_view file, std::uint64_t offset) {
    if (!HasAt(file, offset + 4, kFontClassId)) return std::nullopt;
    FrxRecord record = LengthRecord(file, offset, RecordKind::Font);
    const std::uint64_t start = offset + 4 + kClassIdSize, end = std::min(offset + record.size, std::uint64_t{file.size()});
    if (end > start) record.font = ReadFont(file.substr(start, end - start));
    return record;
}

// The variant and version bits of a class id as COM and RFC 4122 make them.
bool LooksLikeClassId(std::string_view id) {
    const unsigned variant = static_cast<unsigned char>(id[8]), version = static_cast<unsigned char>(id[7]) >> 4;
    return ((variant & 0xC0) == 0x80 && version >= 1 && version <= 5) || (variant & 0xE0) == 0xC0;
}

std::string ClassIdText(std::string_view id) {
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", *U32At(id, 0), *U16At(id, 4),
                  *U16At(id, 6), ByteAt(id, 8), ByteAt(id, 9), ByteAt(id, 10), ByteAt(id, 11), ByteAt(id, 12),
                  ByteAt(id, 13), ByteAt(id, 14), ByteAt(id, 15));
    return text;
}

// The bytes after a length field of width at offset that holds their count, if they fit.
std::optional<std::string_view> CountedBytes(std::string_view file, std::uint64_t offset, std::size_t width) {
    const auto length = host::UnsignedAt(file, offset, width);
    if (!length || *length > Remaining(file, offset) - width) return std::nullopt;
    return file.substr(offset + width, *length);
}

std::optional<FrxRecord> ObjectRecord(std::string_view file, std::uint64_t offset) {
    const std::optional<std::string_view> bag = CountedBytes(file, offset, 4);
    if (!bag || bag->size() < kClassIdSize || !LooksLikeClassId(*bag) || IsTextLike(*bag)) return std::nullopt;
    FrxRecord record = LengthRecord(file, offset, RecordKind::Object);
    record.classId = ClassIdText(*bag);
    return record;
}

// A 24-byte header with the size of the data after it at sizeAt.
std::optional<FrxRecord> HeaderedRecord(std::string_view file, std::uint64_t offset, std::size_t sizeAt) {
    const auto data = U32At(file, offset + sizeAt);
    if (!data || Remaining(file, offset) < kOleHeaderSize || *data > Remaining(file, offset) - kOleHeaderSize)
        return std::nullopt;
    return FrxRecord(RecordKind::Other, offset, kOleHeaderSize + std::uint64_t{*data});
}

// An OLE object: a 24-byte header whose first field is its own size, then the data.
std::optional<FrxRecord> OleRecord(std::string_view file, std::uint64_t offset) {
    if (U16At(file, offset) != kOleHeaderSize) return std::nullopt;
    std::optional<FrxRecord> record = HeaderedRecord(file, offset, 2);
    if (!record) return std::nullopt;
    return MarkedCompound(file, std::move(*record), offset + kOleHeaderSize);
}

// An OLE container's blob: "LB", a 2-byte version, the data's size, 16 more header bytes.
std::optional<FrxRecord> BlobRecord(std::string_view file, std::uint64_t offset) {
    if (!HasAt(file, offset, "LB")) return std::nullopt;
    return HeaderedRecord(file, offset, 4);
}

// The end of count items from at on, each [2-byte length][text], if they are all there.
std::optional<std::uint64_t> ItemsEnd(std::string_view file, std::uint64_t at, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<std::string_view> item = CountedBytes(file, at, 2);
        if (!item || !IsTextLike(*item)) return std::nullopt;
        at += 2 + item->size();
    }
    return at;
}

std::optional<FrxRecord> ListRecord(std::string_view file, std::uint64_t offset) {
    const auto count = U16At(file, offset);
    if (!count || *count > kMostListItems) return std::nullopt;
    FrxRecord record(RecordKind::List, offset, 2);
    if (*count == 0) return record;
    const std::optional<std::uint64_t> end = U16At(file, offset + 2) ? ItemsEnd(file, offset + 4, *count) : std::nullopt;
    if (!end) return std::nullopt;
    for (std::uint64_t at = offset + 4; at < *end; at += 2 + record.texts.back().size())
        record.texts.emplace_back(*CountedBytes(file, at, 2));
    record.size = *end - offset;
    return record;
}

// A text behind a length field of width at offset + skip. Behind a 4-byte length, a
// string property may hold any bytes but NUL.
std::optional<FrxRecord> TextRecord(std::string_view file, std::uint64_t offset, std::size_t skip, std::size_t width) {
    const std::optional<std::string_view> text = CountedBytes(file, offset + skip, width);
    if (!text || text->empty()) return std::nullopt;
    if (width == 4 ? text->find('\0') != std::string_view::npos : !IsTextLike(*text)) return std::nullopt;
    FrxRecord record(RecordKind::Text, offset, skip + width + text->size());
    record.texts = {std::string(*text)};
    return record;
}

std::optional<FrxRecord> LongTextRecord(std::string_view file, std::uint64_t offset) {
    if (ByteAt(file, offset) != kLongTextMark) return std::nullopt;
    return TextRecord(file, offset, 1, 2);
}

std::optional<FrxRecord> ShortTextRecord(std::string_view file, std::uint64_t offset) {
    if (ByteAt(file, offset) == kLongTextMark) return std::nullopt;
    return TextRecord(file, offset, 0, 1);
}

}  // namespace

bool IsTextLike(std::string_view bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n';
    });
}

bool StartsLikeRecordPicture(std::string_view data) {
    return data.starts_with(kPictureTag) || data.starts_with(kPictureClassId);
}

std::vector<FrxRecord> RecordShapesAt(std::string_view file, std::uint64_t offset) {
    std::vector<FrxRecord> shapes;
    if (offset >= file.size()) return shapes;
    for (auto shape : {PictureRecord, FontRecord, ObjectRecord, ListRecord, OleRecord, BlobRecord, LongTextRecord})
        if (std::optional<FrxRecord> record = shape(file, offset)) shapes.push_back(std::move(*record));
    if (std::optional<FrxRecord> text = TextRecord(file, offset, 0, 4)) shapes.push_back(std::move(*text));
    if (std::optional<FrxRecord> text = ShortTextRecord(file, offset)) shapes.push_back(std::move(*text));
    if (const std::optional<std::string_view> bytes = CountedBytes(file, offset, 4))
        shapes.push_back(MarkedCompound(file, FrxRecord(RecordKind::Other, offset, 4 + bytes->size()), offset + 4));
    return shapes;
}

}  // namespace quillbox::formats
