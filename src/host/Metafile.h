#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillbox::host {

// A Windows metafile (WMF) taken apart into its records, with or without the placeable
// header that gives its bounds in logical units and how many of them make an inch.
struct MetafileBounds {
    int left = 0, top = 0, right = 0, bottom = 0;
    int unitsPerInch = 0;
};

struct MetafileRecord {
    std::uint16_t function = 0;
    std::string_view parameters;  // the record's bytes after its size and function
};

struct Metafile {
    std::optional<MetafileBounds> placeable;
    std::uint16_t objectCount = 0;
    std::vector<MetafileRecord> records;  // up to, not including, the end record
};

// Nothing when the bytes are not a metafile, or a record runs past their end before
// the end record.
std::optional<Metafile> ReadMetafile(std::string_view bytes);

}  // namespace quillbox::host
