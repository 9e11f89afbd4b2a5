#pragma once

#include <string>
#include <string_view>

namespace quillbox {

// Takes a long output piece by piece, so that its maker never holds all of it.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view bytes) = 0;
};

// Keeps every piece, in order.
class StringSink final : public ByteSink {
public:
    void write(std::string_view bytes) override { text_ += bytes; }
    std::string& text() { return text_; }

private:
    std::string text_;
};

}  // namespace quillbox
