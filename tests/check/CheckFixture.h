#pragma once

#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace quillbox::testing {

// A project with one finding of every kind, written into folder: Project1.vbp.
std::string WriteProjectWithEveryFinding(const TempFolder& folder);
// A project with nothing to find: Clean.vbp.
std::string WriteCleanProject(const TempFolder& folder);

// The lines CheckProject reports for WriteProjectWithEveryFinding, in order.
std::vector<std::string> EveryFindingText(const std::string& folder);

}  // namespace quillbox::testing
