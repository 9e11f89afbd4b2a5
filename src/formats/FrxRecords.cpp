#include "formats/FrxRecords.h"

#include "formats/PictureKind.h"
#include "formats/RecordShapes.h"
#include "host/LittleEndian.h"

#include <algorithm>

namespace quillbox::formats {

namespace {

constexpr std::size_t kOldHeaderSize = 4;

std::uint64_t EndOf(const FrxRecord& record) { return record.offset + record.size; }

// Where a walk goes on after the shape: a cut-off record can only be the last.
std::uint64_t WalkOnFrom(std::string_view file, const FrxRecord& shape) {
    return shape.runsPastEnd ? file.size() : EndOf(shape);
}

// An entry of the old chain: a picture, a text or other bytes.
FrxRecord OldEntry(std::string_view file, std::uint64_t at, std::uint64_t size) {
    const std::string_view data = file.substr(at + kOldHeaderSize, size);
    FrxRecord entry(RecordKind::Other, at, kOldHeaderSize + size);
    entry.dataOffset = at + kOldHeaderSize;
    entry.dataSize = size;
    if (KindOfPicture(data) != PictureKind::Invalid) entry.kind = RecordKind::Picture;
    else if (!data.empty() && IsTextLike(data)) entry.kind = RecordKind::Text, entry.texts = {std::string(data)};
    return entry;
}

// Whether the old chain's entries tile the file exactly from its first byte to its end,
// calling visit with each entry's offset and size as it goes.
template <typename Visit>
bool WalkOldChain(std::string_view file, Visit visit) {
    std::uint64_t at = 0;
    while (at < file.size()) {
        if (file.size() - at < kOldHeaderSize) return false;
        const std::uint64_t size = *host::UnsignedAt(file, at, 3);
        if (size > file.size() - at - kOldHeaderSize) return false;
        if (!visit(at, size)) return false;
        at += kOldHeaderSize + size;
    }
    return true;
}

// The old chain tiles the file, no entry holds a later record's picture and one holds a
// picture: read without keeping its entries, so that a file of countless tiny entries
// costs no more than the file.
bool LooksOld(std::string_view file) {
    bool anyPicture = false;
    const bool tiles = WalkOldChain(file, [&](std::uint64_t at, std::uint64_t size) {
        const std::string_view data = file.substr(at + kOldHeaderSize, size);
        if (StartsLikeRecordPicture(data)) return false;
        anyPicture = anyPicture || KindOfPicture(data) != PictureKind::Invalid;
        return true;
    });
    return tiles && anyPicture;
}

// A record that no shape reads at offset: bytes up to end, or, when its first four bytes
// as a length reach past the end of the file, a record that runs past it.
FrxRecord UnreadRecord(std::string_view file, std::uint64_t offset, std::uint64_t end) {
    FrxRecord record(RecordKind::Other, offset, end - offset);
    record.unread = true;
    if (const auto length = host::U32At(file, offset); length && *length > file.size() - offset - 4) {
        record.size = 4 + std::uint64_t{*length};
        record.runsPastEnd = true;
        record.unread = false;
    }
    return record;
}

// The shape at offset that ends at end, or else the first that fits the file, or else the
// first of all.
FrxRecord NamedRecord(std::string_view file, std::uint64_t offset, std::uint64_t end) {
    std::vector<FrxRecord> shapes = RecordShapesAt(file, offset);
    auto found = std::find_if(shapes.begin(), shapes.end(), [&](const FrxRecord& r) { return EndOf(r) == end; });
    if (found == shapes.end())
        found = std::find_if(shapes.begin(), shapes.end(), [](const FrxRecord& r) { return !r.runsPastEnd; });
    if (found == shapes.end()) found = shapes.begin();
    return found == shapes.end() ? UnreadRecord(file, offset, end) : std::move(*found);
}

void VisitNamedRecords(std::string_view file, std::vector<std::uint64_t> offsets, const RecordVisit& visit) {
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        visit(FrxLayout::Vb56, NamedRecord(file, offsets[i], i + 1 < offsets.size() ? offsets[i + 1] : file.size()));
}

// The ends of the shapes at offset, in their order: where a walk may go on from it.
std::vector<std::uint64_t> EndsAt(std::string_view file, std::uint64_t offset) {
    std::vector<std::uint64_t> ends;
    for (const FrxRecord& shape : RecordShapesAt(file, offset)) ends.push_back(WalkOnFrom(file, shape));
    return ends;
}

// Whether the bytes from an offset to the end read as whole records, found depth first
// and remembered, so that a walk asks about each offset at most once. Every shape ends
// past its offset, so the path being tried rises through the file: it is kept as a mark on
// each of its offsets, two bits per offset of the file, however deep it goes.
class Tiling {
public:
    explicit Tiling(std::string_view file) : file_(file), known_(file.size() / 4 + 1, 0) { set(file.size(), Yes); }

    bool tilesFrom(std::uint64_t offset) {
        if (get(offset) != Unknown) return get(offset) == Yes;
        set(offset, Trying);
        std::uint64_t at = offset;
        std::size_t next = 0;
        for (;;) {
            const std::vector<std::uint64_t> ends = EndsAt(file_, at);
            const auto open = std::find_if(ends.begin() + static_cast<std::ptrdiff_t>(std::min(next, ends.size())),
                                           ends.end(), [&](std::uint64_t end) { return get(end) != No; });
            if (open != ends.end() && get(*open) == Yes) return markPathTiled(offset, at);
            if (open != ends.end()) {
                at = *open, next = 0;
                set(at, Trying);
                continue;
            }
            set(at, No);
            if (at == offset) return false;
            const std::uint64_t from = at;
            at = stepBack(offset, at);
            // The shapes before the one that led to from have been tried already.
            const std::vector<std::uint64_t> back = EndsAt(file_, at);
            next = static_cast<std::size_t>(std::find(back.begin(), back.end(), from) - back.begin()) + 1;
        }
    }

private:
    enum Known : unsigned { Unknown, No, Yes, Trying };

    Known get(std::uint64_t offset) const { return static_cast<Known>((known_[offset / 4] >> (offset % 4 * 2)) & 3u); }
    void set(std::uint64_t offset, Known known) {
        unsigned char& bits = known_[offset / 4];
        const unsigned shift = offset % 4 * 2;
        bits = static_cast<unsigned char>((bits & ~(3u << shift)) | (known << shift));
    }

    // The offset of the path before at.
    std::uint64_t stepBack(std::uint64_t offset, std::uint64_t at) const {
        while (at > offset && get(--at) != Trying) {}
        return at;
    }

    bool markPathTiled(std::uint64_t offset, std::uint64_t at) {
        for (std::uint64_t on = offset; on <= at; ++on)
            if (get(on) == Trying) set(on, Yes);
        return true;
    }

    std::string_view file_;
    std::vector<unsigned char> known_;
};

// The record at offset: the first shape after which the rest tiles; else the bytes up to
// the next offset from which it does.
FrxRecord WalkedRecord(std::string_view file, std::uint64_t offset, Tiling& tiling) {
    for (FrxRecord& shape : RecordShapesAt(file, offset))
        if (tiling.tilesFrom(WalkOnFrom(file, shape))) return std::move(shape);
    std::uint64_t next = offset + 1;
    while (next < file.size() && !tiling.tilesFrom(next)) ++next;
    return FrxRecord(RecordKind::Other, offset, next - offset);
}

void VisitWalkedRecords(std::string_view file, const RecordVisit& visit) {
    Tiling tiling(file);
    for (std::uint64_t at = 0; at < file.size();) {
        const FrxRecord record = WalkedRecord(file, at, tiling);
        at = EndOf(record);
        visit(FrxLayout::Vb56, record);
    }
}

void VisitOldChain(std::string_view file, const RecordVisit& visit) {
    WalkOldChain(file, [&](std::uint64_t at, std::uint64_t size) {
        visit(FrxLayout::Old, OldEntry(file, at, size));
        return true;
    });
}

}  // namespace

FrxLayout FrxLayoutOf(std::string_view file) { return LooksOld(file) ? FrxLayout::Old : FrxLayout::Vb56; }

void ForEachFrxRecord(std::string_view file, const std::vector<std::uint64_t>& recordOffsets, const RecordVisit& visit) {
    if (FrxLayoutOf(file) == FrxLayout::Old) return VisitOldChain(file, visit);
    std::vector<std::uint64_t> inside = recordOffsets;
    std::erase_if(inside, [&](std::uint64_t offset) { return offset >= file.size(); });
    if (inside.empty()) VisitWalkedRecords(file, visit);
    else VisitNamedRecords(file, std::move(inside), visit);
}

FrxRecords ReadFrxRecords(std::string_view file, const std::vector<std::uint64_t>& recordOffsets) {
    FrxRecords read;
    ForEachFrxRecord(file, recordOffsets, [&](FrxLayout layout, const FrxRecord& record) {
        read.layout = layout;
        read.records.push_back(record);
    });
    return read;
}

}  // namespace quillbox::formats
