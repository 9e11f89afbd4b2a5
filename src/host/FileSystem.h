#pragma once

#include "base/ByteSink.h"
#include "base/Failure.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::host {

// Files as the core sees them: read and written whole, as bytes, never re-encoded.
// Paths read may be written the Windows way ("\" separators, any letter case); an
// implementation resolves them on its own platform. Paths written are taken as given.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The file's bytes, or nothing when it cannot be opened or read. Called from several
    // threads at once while an open reads its sources.
    virtual std::optional<std::string> readFile(std::string_view path) const = 0;
    // The file's first maxBytes bytes (all of a shorter file), or nothing as readFile.
    // This reads the whole file; an implementation for large files reads only the start.
    virtual std::optional<std::string> readStart(std::string_view path, std::size_t maxBytes) const {
        std::optional<std::string> bytes = readFile(path);
        if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
        return bytes;
    }

    virtual bool exists(std::string_view path) const = 0;

    // The size of the regular file named exactly path (no other letter case, no symbolic
    // link), or nothing when there is no such file.
    virtual std::optional<std::uint64_t> exactRegularFileSize(std::string_view path) const = 0;

    // The path of an existing file as it is named on disk ("/" separating components):
    // it differs from path in letter case where a component was found ignoring case.
    virtual std::optional<std::string> nameOnDisk(std::string_view path) const {
        if (!exists(path)) return std::nullopt;
        return std::string(path);
    }

    // Creates or replaces the file with what produce writes into the sink, piece by piece,
    // so that a file of any size takes no more memory than its largest piece. The bytes
    // take the file's name only once all of them are on the disk: a write that fails
    // leaves the old file whole. produce does not run when the file cannot be created.
    // A failure reads "PATH could not be written: REASON".
    virtual std::optional<Failure> writeFileFrom(std::string_view path,
                                                 const std::function<void(ByteSink&)>& produce) = 0;

    // Creates or replaces the file with bytes, as writeFileFrom does.
    std::optional<Failure> writeFile(std::string_view path, std::string_view bytes) {
        return writeFileFrom(path, [bytes](ByteSink& file) { file.write(bytes); });
    }

    // Overwrites bytes of an existing file in place, from the 0-based offset on, in one
    // write that is flushed before it returns; the rest of the file stays as it was.
    // A failure reads as writeFileFrom's.
    virtual std::optional<Failure> writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) = 0;

    // Creates the folder and the missing folders above it; a failure (naming the reason)
    // when the folder does not exist afterwards.
    virtual std::optional<Failure> createFolder(std::string_view path) = 0;

    // An open reads many paths in the same few folders: from keep to forget (see
    // KeptFolderListings), an implementation may list each folder once for all the
    // names it looks up there ignoring letter case.
    virtual void keepFolderListings() const {}
    virtual void forgetFolderListings() const {}
};

// The failure of a write: "PATH could not be written: REASON".
inline Failure CouldNotWrite(std::string_view path, std::string_view reason) {
    return Failure{std::string(path) + " could not be written: " + std::string(reason)};
}

// Keeps the folder listings of files for as long as it lives.
class KeptFolderListings {
public:
    explicit KeptFolderListings(const FileSystem& files) : files_(files) { files_.keepFolderListings(); }
    ~KeptFolderListings() { files_.forgetFolderListings(); }
    KeptFolderListings(const KeptFolderListings&) = delete;
    KeptFolderListings& operator=(const KeptFolderListings&) = delete;

private:
    const FileSystem& files_;
};

}  // namespace quillbox::host
