#pragma once

#include "host/FileSystem.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

namespace quillbox::host {

// The files of this machine. Project files written on Windows name their sources with
// "\" and in any letter case: "\" and "/" both separate components, and a component
// that does not exist as written is looked up ignoring ASCII letter case. writeFileFrom
// takes the path as the user gave it and writes through SafeFile; writeAt changes a file
// found as a read would find it. Only regular files (symbolic links followed) are read
// or written.
class LocalFileSystem final : public FileSystem {
public:
    std::optional<std::string> readFile(std::string_view path) const override;
    std::optional<std::string> readStart(std::string_view path, std::size_t maxBytes) const override;
    bool exists(std::string_view path) const override;
    std::optional<std::uint64_t> exactRegularFileSize(std::string_view path) const override;
    std::optional<std::string> nameOnDisk(std::string_view path) const override;
    std::optional<Failure> writeFileFrom(std::string_view path, const std::function<void(ByteSink&)>& produce) override;
    std::optional<Failure> writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) override;
    std::optional<Failure> createFolder(std::string_view path) override;

    void keepFolderListings() const override;
    void forgetFolderListings() const override;

    // The existing file or folder that path names, or nothing when there is none.
    std::optional<std::filesystem::path> resolve(std::string_view path) const;

private:
    // The name in folder that equals component ignoring ASCII case, if any.
    std::optional<std::string> findIgnoringCase(const std::filesystem::path& folder, std::string_view component) const;

    // Folder listings by folder, kept while keeping > 0; looked up from several threads.
    struct Listings {
        std::mutex mutex;
        int keeping = 0;
        std::map<std::string, std::unordered_map<std::string, std::string>> folders;
    };
    mutable Listings listings_;
};

}  // namespace quillbox::host
