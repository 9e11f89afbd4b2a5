#pragma once

#include <optional>
#include <string>

namespace quillbox::cli {

// The encoding the desktop program shows code in: "Encoding" in "[Options]" of its
// settings file ($XDG_CONFIG_HOME, else ~/.config, then QuillBox/QuillBox.ini), else
// Windows-1252. The default of --encoding.
std::string DesktopEncoding();

// Why --encoding NAME is a wrong argument: no code page of that name is known; nothing
// when one is.
std::optional<std::string> UnknownEncoding(const std::string& name);

}  // namespace quillbox::cli
