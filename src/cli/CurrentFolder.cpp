/*
 * Converts paths to absolute form and back to the form shown in messages, working on the text
 * without resolving symbolic links.
 */
#include "cli/CurrentFolder.h"

#include <filesystem>

namespace quillbox::cli {

namespace fs = std::filesystem;

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string FromCurrentFolder(const std::string& absolute) {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const fs::path relative = error ? fs::path() : fs::path(absolute).lexically_relative(current);
    // An empty relative path means none could be formed, so the absolute one is shown.
    return (relative.empty() ? fs::path(absolute) : relative).generic_string();
}

}  // namespace quillbox::cli
