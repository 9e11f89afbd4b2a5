#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::lsp {

// A header block the reader could not take: what was wrong with it. The reader goes on
// with the next header block after it.
struct FramingError {
    std::string why;
};

// The input closed: no whole message follows.
struct EndOfInput {};

using FramedRead = std::variant<std::string, FramingError, EndOfInput>;

// Reads the messages of a stream framed as the protocol says: header lines ending in
// CR LF (LF alone is taken too), a blank line, then Content-Length bytes of body.
class MessageReader {
public:
    // A body longer than this is refused rather than held in memory.
    static constexpr std::size_t kLargestBody = 256u << 20;

    explicit MessageReader(std::istream& in) : in_(in) {}

    // The next body, or why its headers were refused, or the end of the input (also
    // when the input closes inside a message).
    FramedRead next();

private:
    std::istream& in_;
};

// The body with its header, as written to the client.
std::string Framed(std::string_view body);

}  // namespace quillbox::lsp
