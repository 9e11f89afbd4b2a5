#pragma once

#include "base/Failure.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::host {

// Files as the core sees them: read and written whole, as bytes, never re-encoded.
// Paths may be written the Windows way ("\" separators, any letter case); an
// implementation resolves them on its own platform.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The file's bytes, or nothing when it cannot be opened or read.
    virtual std::optional<std::string> readFile(std::string_view path) const = 0;
    // The file's first maxBytes bytes (all of a shorter file), or nothing as readFile.
    // This reads the whole file; an implementation for large files reads only the start.
    virtual std::optional<std::string> readStart(std::string_view path, std::size_t maxBytes) const {
        std::optional<std::string> bytes = readFile(path);
        if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
        return bytes;
    }

    virtual bool exists(std::string_view path) const = 0;

    // Creates or replaces the file; a failure names the reason.
    virtual std::optional<Failure> writeFile(std::string_view path, std::string_view bytes) = 0;

    // Like writeFile, but through a new file beside path that is then renamed over it,
    // so a write that fails leaves the old file whole.
    virtual std::optional<Failure> replaceFile(std::string_view path, std::string_view bytes) = 0;

    // Overwrites bytes of an existing file in place, from the 0-based offset on, in one
    // write that is flushed before it returns; the rest of the file stays as it was.
    // A failure names the reason.
    virtual std::optional<Failure> writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) = 0;

    // Creates the folder and the missing folders above it; a failure (naming the reason)
    // when the folder does not exist afterwards.
    virtual std::optional<Failure> createFolder(std::string_view path) = 0;
};

}  // namespace quillbox::host
