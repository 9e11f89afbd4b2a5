#pragma once

#include "printing/ListingPage.h"

namespace quillbox::project {
struct Project;
}

namespace quillbox::printing {

// The project-information page from the current position on: the project record and the
// statistics, one fact a line. Its footer comes with the page break after it.
void PrintProjectInformation(ListingPage& page, const project::Project& project);

}  // namespace quillbox::printing
