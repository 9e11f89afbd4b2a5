/*
 * Builds the whole library file in memory and hands it to the file system in a single write.
 */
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
        // An entry's text already ends its last line, so for "End Sub" with CR LF the two line
        // ends added below make two empty lines.
        bytes += entry.text;
        bytes += kCrLf;
        bytes += kCrLf;
    }
    return bytes;
}

std::optional<Failure> SaveLibraryFile(host::FileSystem& files, const std::string& path, const LibraryList& list,
                                       std::string_view userName) {
    return files.writeFile(path, LibraryFileBytes(list, userName));
}

}  // namespace quillbox::library
