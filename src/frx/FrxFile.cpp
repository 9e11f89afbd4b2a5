/*
 * Reads an FRX file whole and lists its pictures once, at opening, so that later lookups by
 * position only search that listing.
 */
#include "frx/FrxFile.h"

#include "formats/CompanionSource.h"

#include <algorithm>

namespace quillbox::frx {

std::optional<formats::FrxItem> FrxFile::itemAt(std::uint64_t position) const {
    const auto found = std::find_if(listing.items.begin(), listing.items.end(),
                                    [&](const formats::FrxItem& item) { return item.position == position; });
    if (found == listing.items.end()) return std::nullopt;
    return *found;
}

std::optional<FrxFile> OpenFrxFile(const host::FileSystem& files, std::string_view path) {
    std::optional<std::string> bytes = files.readFile(path);
    if (!bytes) return std::nullopt;
    FrxFile file{std::string(path), std::move(*bytes), {}};
    // Works on file.bytes, as the local bytes were moved from above; the path is passed on to find
    // record offsets.
    file.listing = formats::ListFrxPictures(file.bytes, formats::CompanionOffsets(files, path));
    return file;
}

}  // namespace quillbox::frx
