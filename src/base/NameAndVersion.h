#pragma once

#include <string>
#include <string_view>

namespace quillbox {

inline constexpr const char* kProgramTitle = "QuillBox";

// The program's version ("1.0.0"), fixed at build time.
inline std::string Version() {
    return std::to_string(QUILLBOX_VERSION_MAJOR) + "." + std::to_string(QUILLBOX_VERSION_MINOR) + "." +
           std::to_string(QUILLBOX_VERSION_PATCH);
}

// The program's title, a blank and its version ("QuillBox 1.0.0").
inline std::string NameAndVersion() { return std::string(kProgramTitle) + " " + Version(); }

// The main window's caption while a file is open: "QuillBox - " and the file's name.
inline std::string ProgramCaption(std::string_view fileName) {
    return std::string(kProgramTitle) + " - " + std::string(fileName);
}

}  // namespace quillbox
