#pragma once

#include <string>

namespace quillbox::host {

// The system clipboard's text (UTF-8).
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

}  // namespace quillbox::host
