#pragma once

#include <QImage>

#include <optional>
#include <string_view>

namespace quillbox::host {

// The picture that an icon, cursor, bitmap, GIF, JPEG or metafile file's bytes hold,
// decoded from memory; nothing when they cannot be shown.
std::optional<QImage> PictureImage(std::string_view bytes);

}  // namespace quillbox::host
