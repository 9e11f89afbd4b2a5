#pragma once

#include "host/FileSystem.h"

#include <optional>
#include <string>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

// The East Asian code page the loaded project's sources are written in, judged over all
// of them as they are on disk; none when they are ASCII or UTF-8 or read as none of those.
std::optional<std::string> GuessedCodePage(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::site
