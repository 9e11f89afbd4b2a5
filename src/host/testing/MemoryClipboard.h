#pragma once

#include "host/Clipboard.h"

#include <string>

namespace quillbox::host::testing {

class MemoryClipboard final : public Clipboard {
public:
    void clear() override { text_.clear(); }
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace quillbox::host::testing
