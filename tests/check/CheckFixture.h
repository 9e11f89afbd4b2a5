#pragma once

#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace quillbox::testing {

// A project with one finding of every kind, written into folder: Project1.vbp.
std::string WriteProjectWithEveryFinding(const TempFolder& folder);
// A project with nothing to find: Clean.vbp.
std::string WriteCleanProject(const TempFolder& folder);

// The findings CheckProject reports for WriteProjectWithEveryFinding, in order: the line
// of Project1.vbp each stands at and its text.
struct ExpectedFinding {
    std::size_t line;
    std::string text;
};
std::vector<ExpectedFinding> EveryFinding();

}  // namespace quillbox::testing
