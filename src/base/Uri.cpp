/*
 * Percent-encodes paths byte by byte for use in URIs; OfFile puts the file scheme before what
 * OfPath returns.
 */
#include "base/Uri.h"

namespace quillbox::uri {

namespace {

bool StaysAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string OfPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri;
    // Read as unsigned, c >> 4 stays within 0 to 15; a space, 0x20, becomes %20.
    for (unsigned char c : path) {
        if (StaysAsItIs(c)) uri += static_cast<char>(c);
        else uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return uri;
}

std::string OfFile(std::string_view absolutePath) { return "file://" + OfPath(absolutePath); }

}  // namespace quillbox::uri
