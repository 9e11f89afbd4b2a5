#pragma once

#include "formats/FrxListing.h"
#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::frx {

// An FRX file read whole, with its pictures listed.
struct FrxFile {
    std::string path;
    std::string bytes;
    formats::FrxListing listing;

    // The item at a 1-based position, if one is listed there.
    std::optional<formats::FrxItem> itemAt(std::uint64_t position) const;
};

// Nothing when the file cannot be read.
std::optional<FrxFile> OpenFrxFile(const host::FileSystem& files, std::string_view path);

}  // namespace quillbox::frx
