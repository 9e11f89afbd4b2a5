#pragma once

#include "host/FileSystem.h"

#include <optional>
#include <string>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

// The East Asian code page the loaded project's sources are written in, judged over all
// of them that are not valid UTF-8, as they are on disk; none when there are none or they
// read as none of those code pages.
std::optional<std::string> GuessedCodePage(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::site
