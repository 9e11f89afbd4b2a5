#pragma once

#include "analysis/CandidateTables.h"
#include "site/SiteInputs.h"

namespace quillbox::project {
struct Project;
}
namespace quillbox::index {
class SymbolIndex;
}

namespace quillbox::compose {

// CodeCounsel's names, each told by the symbol index what it is (a constant, a variable, a
// local variable of its procedure, a procedure, a declaration) and the line of its name:
// CodeCounsel groups a Global variable with the constants and knows rows, not lines.
site::CounselNames PlacedCounselNames(const project::Project& project, const index::SymbolIndex& index,
                                      const analysis::CandidateTables& tables);

}  // namespace quillbox::compose
