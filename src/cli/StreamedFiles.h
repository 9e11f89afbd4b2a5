#pragma once

#include "base/Failure.h"
#include "host/local/LocalFileSystem.h"

#include <map>
#include <optional>
#include <string>

namespace quillbox::cli {

// The files of this machine, and the streams named on the command line: "-" (standard
// input) and a FIFO or device given by name (/dev/stdin in a pipe). A stream can be read
// only once, so take reads it whole and every later read of that path gets its bytes;
// a stream given twice gives the same bytes twice.
class StreamedFiles final : public host::FileSystem {
public:
    // Reads path at once when it is a stream; nothing when it is read or is no stream,
    // else why it could not be read ("PATH could not be read: REASON").
    std::optional<Failure> take(const std::string& path);

    // The disk below the streams, for what only a file on disk has (its folder, its name
    // found ignoring case).
    const host::LocalFileSystem& disk() const { return disk_; }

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

private:
    const std::string* streamed(std::string_view path) const;

    host::LocalFileSystem disk_;
    std::map<std::string, std::string, std::less<>> streams_;
};

// The name standard input is given by on the command line.
inline constexpr std::string_view kStandardInput = "-";

}  // namespace quillbox::cli
