#pragma once

#include "host/FileSystem.h"

#include <string>

namespace quillbox::project {
struct Project;
}

namespace quillbox::analysis {

// For every project file line that holds "FRM" (case-sensitive): the line with "FRX"
// for its last three characters names the form's graphics file. When that file exists
// (a relative path taken in the project's folder) and no graphics reference equals the
// line's name, one line "File <path> not referred to by FRM file" CR LF.
std::string CheckOrphanGraphics(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::analysis
