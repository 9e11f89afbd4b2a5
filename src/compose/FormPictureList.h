#pragma once

#include "host/FileSystem.h"
#include "site/SiteInputs.h"

#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::compose {

// For each loaded source in load order: a form's FRX file beside it (same name,
// extension .frx) and the pictures the FRX scan lists in it, icons first; nothing for a
// source that is no form or has no FRX file.
std::vector<site::FormPictures> ListFormPictures(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::compose
