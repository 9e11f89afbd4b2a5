#pragma once

#include "host/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::formats {

// The 0-based offsets that a form's source gives for its properties stored in the FRX
// file frxFileName: every "NAME":HHHH (also $"NAME":HHHH, and NAME:HHHH after a blank or
// "=" as the oldest forms write it) whose NAME equals it ignoring letter case, HHHH being
// hexadecimal digits of any length. In source order.
std::vector<std::uint64_t> OffsetsNamedIn(std::string_view source, std::string_view frxFileName);

// The source beside the FRX file with its base name and the extension .frm, .ctl, .dob,
// .pag or .dsr (letter case ignored), if there is one.
std::optional<std::string> CompanionSourcePath(const host::FileSystem& files, std::string_view frxPath);

// The offsets that the companion source gives, or none without a companion.
std::vector<std::uint64_t> CompanionOffsets(const host::FileSystem& files, std::string_view frxPath);

}  // namespace quillbox::formats
