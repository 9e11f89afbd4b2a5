// An FRX file through the record reader, the picture listing, the kinds, the text
// conversion and the metafile reader. Input: a byte n, then n % 8 two-byte offsets that a
// companion form would name (none: the records are walked), then the file's bytes.
#include "formats/FrxListing.h"
#include "formats/FrxRecords.h"
#include "formats/PictureKind.h"
#include "formats/Sha1.h"
#include "frx/FrxTextconv.h"
#include "host/Metafile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool Within(std::string_view inner, std::string_view outer) {
    return inner.empty() || (inner.data() >= outer.data() && inner.data() + inner.size() <= outer.data() + outer.size());
}

// Every record's parameters lie inside the bytes it was read from.
void ReadAsMetafile(std::string_view bytes) {
    const std::optional<quillbox::host::Metafile> metafile = quillbox::host::ReadMetafile(bytes);
    if (!metafile) return;
    for (const quillbox::host::MetafileRecord& record : metafile->records) Require(Within(record.parameters, bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::uint64_t> offsets;
    const std::size_t named = static_cast<unsigned char>(input.front()) % 8;
    input.remove_prefix(1);
    for (std::size_t i = 0; i < named && input.size() >= 2; ++i, input.remove_prefix(2))
        offsets.push_back(static_cast<unsigned char>(input[0]) | static_cast<unsigned char>(input[1]) << 8);

    const quillbox::formats::FrxRecords records = quillbox::formats::ReadFrxRecords(input, offsets);
    const quillbox::formats::FrxListing listing = quillbox::formats::ListRecordPictures(input, records);
    for (const quillbox::formats::FrxItem& item : listing.items) {
        const std::optional<std::string_view> bytes = quillbox::formats::PictureBytes(input, item);
        if (!bytes) continue;
        Require(Within(*bytes, input));
        quillbox::formats::PictureKindName(quillbox::formats::KindOfPicture(*bytes));
        Require(quillbox::formats::Sha1Hex(*bytes).size() == 40);
        ReadAsMetafile(*bytes);
    }
    quillbox::frx::TextconvLines(input);
    ReadAsMetafile(input);
    return 0;
}
