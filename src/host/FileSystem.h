#pragma once

#include "base/ByteSink.h"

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

    virtual bool exists(std::string_view path) const = 0;

    // Creates or replaces the file with what produce writes into the sink, piece by piece,
    // so that a file of any size takes no more memory than its largest piece. produce
    // does not run when the file cannot be created. Returns an empty text on success,
    // otherwise the reason.
    virtual std::string writeFileFrom(std::string_view path, const std::function<void(ByteSink&)>& produce) = 0;

    // Creates or replaces the file with bytes, as writeFileFrom does.
    std::string writeFile(std::string_view path, std::string_view bytes) {
        return writeFileFrom(path, [bytes](ByteSink& file) { file.write(bytes); });
    }

    // An open reads many paths in the same few folders: from keep to forget (see
    // KeptFolderListings), an implementation may list each folder once for all the
    // names it looks up there ignoring letter case.
    virtual void keepFolderListings() const {}
    virtual void forgetFolderListings() const {}

    // Creates the folder and the missing folders above it. Returns an empty text when the
    // folder exists afterwards, otherwise the reason.
    virtual std::string createFolder(std::string_view path) = 0;
};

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
