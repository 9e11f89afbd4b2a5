#pragma once

#include "host/FileSystem.h"

#include <string>

namespace quillbox::project {
struct Project;
}

namespace quillbox::analysis {

// For every form the project file names (a ".MAK" line that holds "FRM", case-sensitive;
// the file of a ".VBP" "Form=" line that holds "FRM" in any case): the form's name with
// "FRX" for its last three characters names its graphics file. When that file exists
// (a relative path taken in the project's folder) and no loaded form refers to it, one
// line "File <path> not referred to by FRM file" CR LF. A ".MAK" form refers to it by a
// reference equal to that name, a ".VBP" form by one equal to its file name ignoring case.
std::string CheckOrphanGraphics(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::analysis
