#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::host {

struct DecodedPicture {
    QImage image;
    bool complete = true;  // false for a metafile too complex to draw in full: what was drawn
};

// The picture that an icon, cursor, bitmap, GIF, JPEG or metafile file's bytes hold,
// decoded from memory; nothing when they cannot be shown.
std::optional<DecodedPicture> DecodePicture(std::string_view bytes);

// Only the image of DecodePicture.
std::optional<QImage> PictureImage(std::string_view bytes);

// PictureImage's image as a PNG file's bytes; nothing when it cannot be shown.
std::optional<std::string> PictureAsPng(std::string_view bytes);

}  // namespace quillbox::host
