#include "library/LibraryFile.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"

namespace quillbox::library {

std::string LibraryFileBytes(const LibraryList& list, std::string_view userName) {
    using text::kCrLf;
    std::string bytes = "'Visual Basic personal source code library file";
    bytes += kCrLf;
    bytes += "'created with " + NameAndVersion() + " for ";
    bytes += userName;
    bytes += kCrLf;
    for (const LibraryEntry& entry : list.entries()) {
        bytes += entry.text;
        bytes += kCrLf;
        bytes += kCrLf;
    }
    return bytes;
}

std::optional<std::string> SaveLibraryFile(host::FileSystem& files, const std::string& path,
                                           const LibraryList& list, std::string_view userName) {
    const std::string reason = files.replaceFile(path, LibraryFileBytes(list, userName));
    if (reason.empty()) return std::nullopt;
    return "File " + path + " could not be written: " + reason;
}

}  // namespace quillbox::library
