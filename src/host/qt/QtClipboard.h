#pragma once

#include "host/Clipboard.h"

namespace quillbox::host {

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::string text() const override;
    // The image as an image, the metafile (if any) under "image/x-wmf" beside it.
    void setPicture(const ClipboardPicture& picture) override;
};

}  // namespace quillbox::host
