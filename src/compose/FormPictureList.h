#pragma once

#include "host/FileSystem.h"
#include "site/SiteInputs.h"

#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::compose {

// For each loaded source in load order: the FRX file beside a form, user control, user
// document, property page or designer (same name, extension .frx, .ctx, .dox, .pgx or
// .dsx) and the pictures the FRX scan lists in it, icons first; nothing for a
// source that is no form or has no FRX file.
std::vector<site::FormPictures> ListFormPictures(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::compose
