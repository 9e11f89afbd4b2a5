#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbox {

// Takes a long output piece by piece, so that its maker never holds all of it.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view bytes) = 0;
};

// About the size of the pieces a long output is handed over in: large enough that a sink
// is called seldom, small enough that no maker holds much of what it writes.
inline constexpr std::size_t kOutputPiece = 64 * 1024;

// Keeps every piece, in order.
class StringSink final : public ByteSink {
public:
    void write(std::string_view bytes) override { text_ += bytes; }
    std::string& text() { return text_; }

private:
    std::string text_;
};

}  // namespace quillbox
