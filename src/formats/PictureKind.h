#pragma once

#include <string_view>

namespace quillbox::formats {

// What a picture's bytes are, told by their content. Invalid: none of these, or one
// whose headers are cut off or point past the end of the bytes.
enum class PictureKind { Ico, Cur, Bmp, Gif, Jpeg, Wmf, Emf, Invalid };

PictureKind KindOfPicture(std::string_view bytes);

// "ICO", "CUR", "BMP", "GIF", "JPEG", "WMF", "EMF" or "invalid".
std::string_view PictureKindName(PictureKind kind);

// Whether the bytes start like an icon (00 00 01 00) or a cursor (00 00 02 00) file.
bool StartsLikeIcon(std::string_view bytes);

}  // namespace quillbox::formats
