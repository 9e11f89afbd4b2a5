#pragma once

#include "base/ByteSink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::host::pdf {

// The objects of a PDF file written one after the other into a sink, which holds only
// their offsets for the cross-reference table at the end.
class PdfWriter {
public:
    explicit PdfWriter(ByteSink& sink);

    // A number for an object written later.
    int reserve();
    // Writes object n: its dictionary, array or value as given.
    void object(int n, std::string_view body);
    // Writes object n as a stream: the dictionary's entries (without << >> and Length),
    // then the data, deflated when asked.
    void stream(int n, std::string_view entries, std::string_view data, bool deflate);
    // The cross-reference table and the trailer naming the catalog and the information.
    void finish(int catalog, int information);

private:
    void begin(int n);
    void put(std::string_view bytes);
    void flush();

    ByteSink& sink_;
    std::string buffer_;
    std::string deflated_;
    std::uint64_t offset_ = 0;
    std::vector<std::uint64_t> offsets_{0};  // by object number; 0 is the free head
};

// PDF syntax for values.
void AppendNumber(std::string& out, double value);  // at most two decimals
void AppendInteger(std::string& out, long long value);
std::string Reference(int n);
// A text string (a title, an outline entry): printable ASCII as it is, any other text in
// UTF-16BE with its byte order mark, as hex.
std::string TextString(std::u32string_view text);

}  // namespace quillbox::host::pdf
