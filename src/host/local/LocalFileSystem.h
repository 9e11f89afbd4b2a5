#pragma once

#include "host/FileSystem.h"

#include <filesystem>

namespace quillbox::host {

// The files of this machine. Project files written on Windows name their sources with
// "\" and in any letter case: "\" and "/" both separate components, and a component
// that does not exist as written is looked up ignoring ASCII letter case.
class LocalFileSystem final : public FileSystem {
public:
    std::optional<std::string> readFile(std::string_view path) const override;
    std::optional<std::string> readStart(std::string_view path, std::size_t maxBytes) const override;
    bool exists(std::string_view path) const override;
    std::optional<Failure> writeFile(std::string_view path, std::string_view bytes) override;
    std::optional<Failure> replaceFile(std::string_view path, std::string_view bytes) override;
    std::optional<Failure> writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) override;
    std::optional<Failure> createFolder(std::string_view path) override;

    // The existing file or folder that path names, or nothing when there is none.
    static std::optional<std::filesystem::path> resolve(std::string_view path);
};

}  // namespace quillbox::host
