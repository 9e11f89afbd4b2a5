/*
 * Stands in for the clipboard in tests with two members, where writing one always resets the
 * other, so that a new text or picture replaces whatever was held before.
 */
#pragma once

#include "host/Clipboard.h"

#include <string>

namespace quillbox::host::testing {

class MemoryClipboard final : public Clipboard {
public:
    void clear() override { text_.clear(), picture_ = {}; }
    void setText(const std::string& text) override { text_ = text, picture_ = {}; }
    std::string text() const override { return text_; }
    void setPicture(const ClipboardPicture& picture) override { text_.clear(), picture_ = picture; }
    const ClipboardPicture& picture() const { return picture_; }

private:
    std::string text_;
    ClipboardPicture picture_;
};

}  // namespace quillbox::host::testing
