#pragma once

#include "project/Project.h"

#include <string>

namespace quillbox::testing {

class TempFolder;

// Procedure tables whose code is thick with names that overlap and nest (A, AA, AAA,
// Add, AddItem, Address, SUB ADD ...), in calls, remarks and strings, in any letter
// case, with the Declare, Global and Dim lines the reading rules trip over. The same
// seed gives the same project.

// A table built row by row, with the shapes a reader rarely makes: empty keys with
// code, names with doubled blanks, empty names, files whose names contain each other.
project::Project SoupTable(unsigned seed, int rows);

// Source files and a project file (".MAK" for odd seeds, ".VBP" for even ones), some
// forms with graphics files that their forms do not name. Returns the project's path.
std::string WriteSoupProject(const TempFolder& folder, unsigned seed, int files);

}  // namespace quillbox::testing
