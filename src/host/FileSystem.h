#pragma once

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

    // Creates or replaces the file. Returns an empty text on success, otherwise the reason.
    virtual std::string writeFile(std::string_view path, std::string_view bytes) = 0;

    // Creates the folder and the missing folders above it. Returns an empty text when the
    // folder exists afterwards, otherwise the reason.
    virtual std::string createFolder(std::string_view path) = 0;
};

}  // namespace quillbox::host
