/*
 * Joins the program name and the three build-time version numbers into one text.
 */
#include "project/NameAndVersion.h"

namespace quillbox {

std::string NameAndVersionText() {
    return "QuillBox " + std::to_string(QUILLBOX_VERSION_MAJOR) + "." + std::to_string(QUILLBOX_VERSION_MINOR) + "." +
           std::to_string(QUILLBOX_VERSION_PATCH);
}

}  // namespace quillbox
