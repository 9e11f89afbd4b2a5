#pragma once

#include <string>

namespace quillbox::host {

// A picture as the clipboard takes it: the bytes of an image file that shows it (BMP,
// PNG ...), and for a metafile also the metafile's own bytes.
struct ClipboardPicture {
    std::string image;
    std::string metafile;
};

// The system clipboard's text (UTF-8) and pictures.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    // Replaces what the clipboard holds with the picture.
    virtual void setPicture(const ClipboardPicture& picture) = 0;
};

}  // namespace quillbox::host
