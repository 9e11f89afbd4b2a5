#pragma once

#include <string>

namespace quillbox::project {

struct Project;

// The text of the "Show Project Make file" window: a heading, the title and every
// project file line, each ending in CR LF.
std::string ProjectFileText(const Project& project);

}  // namespace quillbox::project
