#pragma once

#include <string>

namespace quillbox::cli {

// Why the file at path could not be read, naming its full path: "PATH is a folder", or
// "PATH could not be read: REASON".
std::string ReadFailure(const std::string& path);

}  // namespace quillbox::cli
