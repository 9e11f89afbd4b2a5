#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillbox::project {

// Reads a text line by line as the sources were written: a line ends at CR LF, at a
// lone LF or at a lone CR. atEnd() is true once every byte has been consumed.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ >= bytes_.size(); }

    // The 1-based number of the line next() gave last; 0 before the first.
    std::uint32_t lineNumber() const { return lineNumber_; }

    // The next line without its line end; empty at the end of the text.
    std::string_view next() {
        ++lineNumber_;
        const std::size_t start = position_;
        const char* begin = bytes_.data() + start;
        const std::size_t rest = bytes_.size() - start;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest));
        const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - begin) : rest;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', lfAt));
        const std::size_t end = start + (cr ? static_cast<std::size_t>(cr - begin) : lfAt);
        if (end == bytes_.size()) {
            position_ = end;
            return bytes_.substr(start);
        }
        position_ = end + 1;
        if (bytes_[end] == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
        return bytes_.substr(start, end - start);
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::uint32_t lineNumber_ = 0;
};

}  // namespace quillbox::project
