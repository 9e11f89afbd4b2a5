#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbox::host {

// Unsigned little-endian numbers inside a byte string; nothing when they run past its end.
inline std::optional<std::uint32_t> UnsignedAt(std::string_view bytes, std::size_t offset, std::size_t width) {
    if (offset > bytes.size() || bytes.size() - offset < width) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

inline std::optional<std::uint32_t> U16At(std::string_view bytes, std::size_t offset) {
    return UnsignedAt(bytes, offset, 2);
}

inline std::optional<std::uint32_t> U32At(std::string_view bytes, std::size_t offset) {
    return UnsignedAt(bytes, offset, 4);
}

// Whether the bytes at offset are exactly tag (false when they run past the end).
inline bool HasAt(std::string_view bytes, std::size_t offset, std::string_view tag) {
    return offset <= bytes.size() && bytes.substr(offset).starts_with(tag);
}

}  // namespace quillbox::host
