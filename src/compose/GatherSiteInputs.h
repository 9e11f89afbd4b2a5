#pragma once

#include "host/FileSystem.h"
#include "site/SiteInputs.h"

namespace quillbox::project {
struct Project;
}

namespace quillbox::compose {

// Runs CodeCounsel over the loaded project, indexes its symbols and lists the pictures of
// its forms, quietly, for the HTML site: the one gatherer of the desktop and the batch site.
site::SiteInputs GatherSiteInputs(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::compose
