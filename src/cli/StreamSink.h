#pragma once

#include "base/ByteSink.h"

#include <ostream>

namespace quillbox::cli {

// Writes each piece to a stream.
class StreamSink final : public ByteSink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void write(std::string_view bytes) override { out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }

private:
    std::ostream& out_;
};

}  // namespace quillbox::cli
