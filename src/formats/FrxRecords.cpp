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

// The old chain's entries when they tile the file exactly from its first byte to its end.
std::optional<std::vector<FrxRecord>> OldChain(std::string_view file) {
    std::vector<FrxRecord> entries;
    std::uint64_t at = 0;
    while (at < file.size()) {
        if (file.size() - at < kOldHeaderSize) return std::nullopt;
        const std::uint64_t size = *host::UnsignedAt(file, at, 3);
        if (size > file.size() - at - kOldHeaderSize) return std::nullopt;
        entries.push_back(OldEntry(file, at, size));
        at += kOldHeaderSize + size;
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

bool LooksOld(std::string_view file, const std::vector<FrxRecord>& chain) {
    bool anyPicture = false;
    for (const FrxRecord& entry : chain) {
        if (StartsLikeRecordPicture(file.substr(entry.dataOffset, *entry.dataSize))) return false;
        anyPicture = anyPicture || entry.kind == RecordKind::Picture;
    }
    return anyPicture;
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

std::vector<FrxRecord> NamedRecords(std::string_view file, std::vector<std::uint64_t> offsets) {
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    std::vector<FrxRecord> records;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        records.push_back(NamedRecord(file, offsets[i], i + 1 < offsets.size() ? offsets[i + 1] : file.size()));
    return records;
}

// Whether the bytes from an offset to the end read as whole records, found depth first
// and remembered, so that a walk asks about each offset at most once.
class Tiling {
public:
    explicit Tiling(std::string_view file) : file_(file), known_(file.size() + 1, Unknown) { known_.back() = Yes; }

    bool tilesFrom(std::uint64_t offset) {
        if (known_[offset] != Unknown) return known_[offset] == Yes;
        std::vector<Step> path{stepAt(offset)};
        while (!path.empty()) {
            Step& step = path.back();
            if (step.next == step.ends.size()) {
                known_[step.offset] = No;
                path.pop_back();
            } else if (const std::uint64_t end = step.ends[step.next++]; known_[end] == Yes) {
                for (const Step& done : path) known_[done.offset] = Yes;
                return true;
            } else if (known_[end] == Unknown) {
                path.push_back(stepAt(end));
            }
        }
        return false;
    }

private:
    enum Known : unsigned char { Unknown, No, Yes };
    struct Step {
        std::uint64_t offset;
        std::vector<std::uint64_t> ends;
        std::size_t next = 0;
    };

    Step stepAt(std::uint64_t offset) const {
        Step step{offset, {}};
        for (const FrxRecord& shape : RecordShapesAt(file_, offset)) step.ends.push_back(WalkOnFrom(file_, shape));
        return step;
    }

    std::string_view file_;
    std::vector<Known> known_;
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

std::vector<FrxRecord> WalkedRecords(std::string_view file) {
    Tiling tiling(file);
    std::vector<FrxRecord> records;
    for (std::uint64_t at = 0; at < file.size(); at = EndOf(records.back()))
        records.push_back(WalkedRecord(file, at, tiling));
    return records;
}

}  // namespace

FrxRecords ReadFrxRecords(std::string_view file, const std::vector<std::uint64_t>& recordOffsets) {
    if (std::optional<std::vector<FrxRecord>> chain = OldChain(file); chain && LooksOld(file, *chain))
        return {FrxLayout::Old, std::move(*chain)};
    std::vector<std::uint64_t> inside = recordOffsets;
    std::erase_if(inside, [&](std::uint64_t offset) { return offset >= file.size(); });
    return {FrxLayout::Vb56, inside.empty() ? WalkedRecords(file) : NamedRecords(file, std::move(inside))};
}

}  // namespace quillbox::formats
