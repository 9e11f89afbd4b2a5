#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace quillbox::base {

// A server that answers over a pair of streams until its input ends, its code page for code
// that is not UTF-8 given; its exit status back. The language server adds itself under its
// command's name, so the batch front end, a floor beside it, starts it without including it.
using StreamServer = int (*)(const std::string& encoding, std::istream& in, std::ostream& out);

// Adds the server under name; true, so that a static's initializer can add it.
bool AddStreamServer(std::string_view name, StreamServer serve);

// The server added under name; none when the program has none of that name.
StreamServer StreamServerNamed(std::string_view name);

}  // namespace quillbox::base
