#pragma once

#include <string>

namespace quillbox::cli {

// As the desktop program gets a path from its open dialog: absolute and without "." or
// ".." steps, so that a project's "..\" entries have folders to climb. The path as given
// when the current folder cannot be had.
std::string AbsolutePath(const std::string& path);

// An absolute path as a message shows it: relative to the current folder, "/" separated
// ("P.vbp", "sub/B.VBP", "../other/C.vbp").
std::string FromCurrentFolder(const std::string& absolute);

}  // namespace quillbox::cli
