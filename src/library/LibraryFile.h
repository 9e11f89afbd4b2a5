#pragma once

#include "base/Failure.h"
#include "host/FileSystem.h"
#include "library/LibraryList.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::library {

inline constexpr std::string_view kLibraryFileName = "QB_VB.LIB";

// The library file: two comment lines naming the program and userName, then every
// entry's text followed by CR LF and one empty line. Nothing is re-encoded.
std::string LibraryFileBytes(const LibraryList& list, std::string_view userName);

// Writes the library file through a temporary file beside path, so a failed save leaves
// the old file whole. The failure names the path and the reason.
std::optional<Failure> SaveLibraryFile(host::FileSystem& files, const std::string& path,
                                           const LibraryList& list, std::string_view userName);

}  // namespace quillbox::library
