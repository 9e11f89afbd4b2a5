#pragma once

#include "host/Clipboard.h"

namespace quillbox::host {

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::string text() const override;
};

}  // namespace quillbox::host
