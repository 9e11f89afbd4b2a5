#pragma once

#include "project/Project.h"

#include <string>
#include <string_view>

namespace quillbox::testing {

// The ".XRF" text by the letter: for each procedure, every other row's code upper-cased
// and searched again. The reference the fast build must equal byte for byte.
std::string BuildCrossReferenceOracle(const project::Project& project, std::string_view date);

}  // namespace quillbox::testing
