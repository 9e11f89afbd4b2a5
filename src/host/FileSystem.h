#pragma once

#include "base/Failure.h"

#include <cstddef>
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
    virtual std::optional<std::string> readStart(std::string_view path, std::size_t maxBytes) const = 0;

    virtual bool exists(std::string_view path) const = 0;

    // Creates or replaces the file; a failure names the reason.
    virtual std::optional<Failure> writeFile(std::string_view path, std::string_view bytes) = 0;

    // Creates the folder and the missing folders above it; a failure (naming the reason)
    // when the folder does not exist afterwards.
    virtual std::optional<Failure> createFolder(std::string_view path) = 0;
};

}  // namespace quillbox::host
