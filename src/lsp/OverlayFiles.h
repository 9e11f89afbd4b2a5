#pragma once

#include "host/local/LocalFileSystem.h"

#include <map>
#include <string>

namespace quillbox::lsp {

// The files of this machine as the server reads them: the text of a document the client
// has open stands in for the file on disk. The server writes no file: every write fails.
class OverlayFiles final : public host::FileSystem {
public:
    // Texts by the absolute path of the file on disk (as nameOnDisk gives it).
    using Texts = std::map<std::string, std::string, std::less<>>;

    OverlayFiles() = default;
    explicit OverlayFiles(Texts texts) : texts_(std::move(texts)) {}

    void setText(const std::string& path, std::string bytes) { texts_[path] = std::move(bytes); }
    void dropText(const std::string& path) { texts_.erase(path); }
    const Texts& texts() const { return texts_; }
    const host::LocalFileSystem& disk() const { return disk_; }

    std::optional<std::string> readFile(std::string_view path) const override;
    bool exists(std::string_view path) const override;
    std::optional<std::uint64_t> exactRegularFileSize(std::string_view path) const override;
    std::optional<std::string> nameOnDisk(std::string_view path) const override;
    std::optional<Failure> writeFileFrom(std::string_view path, const std::function<void(ByteSink&)>& produce) override;
    std::optional<Failure> writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) override;
    std::optional<Failure> createFolder(std::string_view path) override;
    void keepFolderListings() const override { disk_.keepFolderListings(); }
    void forgetFolderListings() const override { disk_.forgetFolderListings(); }

private:
    const std::string* textOf(std::string_view path) const;

    host::LocalFileSystem disk_;
    Texts texts_;
};

}  // namespace quillbox::lsp
