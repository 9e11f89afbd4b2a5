#pragma once

#include <string>

namespace quillbox::cli {

// The encoding the desktop program shows code in: "Encoding" in "[Options]" of its
// settings file ($XDG_CONFIG_HOME, else ~/.config, then QuillBox/QuillBox.ini), else
// Windows-1252. The default of --encoding.
std::string DesktopEncoding();

}  // namespace quillbox::cli
