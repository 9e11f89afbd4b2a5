#pragma once

#include <string>
#include <string_view>

namespace quillbox::uri {

// A path as a URI reference: "/" and the unreserved characters stay, other bytes are %XX.
std::string OfPath(std::string_view path);

// The file URI of an absolute path ("file:///home/a%20b/p").
std::string OfFile(std::string_view absolutePath);

}  // namespace quillbox::uri
