/*
 * Works out, after a read has failed, what to tell the user, by looking at the path again.
 */
#include "cli/ReadFailure.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quillbox::cli {

std::string ReadFailure(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
    if (!full.has_filename() && full != full.root_path()) full = full.parent_path();  // "dir/." is "dir"
    // If no full path could be made, the path is shown as it was given.
    const std::string shown = error ? path : full.string();
    if (std::filesystem::is_directory(full, error)) return shown + " is a folder";
    // Opened just to have errno name the reason; when the open succeeds, the path is taken for
    // something other than a regular file.
    const int descriptor = ::open(shown.c_str(), O_RDONLY);
    if (descriptor < 0) return shown + " could not be read: " + std::strerror(errno);
    ::close(descriptor);
    return shown + " could not be read: not a regular file";
}

}  // namespace quillbox::cli
