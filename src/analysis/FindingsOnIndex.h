#pragma once

#include "analysis/Findings.h"

#include <vector>

namespace quillbox::index {
class SymbolIndex;
}
namespace quillbox::project {
class ProcedureTable;
}

namespace quillbox::analysis {

// Puts each finding at its symbol in the index, the symbol of the finding's file and
// name whose kind fits the finding's (a procedure: Sub, Function or Property; a
// declaration: Declare; a constant or variable: one of the module's; a local variable:
// one of the named procedure's) and whose name stands among the finding's row's lines,
// from the finding's line on. The finding then takes the line and column of that name
// (a remark above a header no longer moves it), and counts in resolvedUses the uses
// the index resolves from code that stays: outside the rows of the removable procedures
// found, and outside the item itself (its own procedure, or its declaration's line). A
// finding without such a symbol keeps its line.
void PlaceFindingsOnIndex(std::vector<Finding>& findings, const project::ProcedureTable& table,
                          const index::SymbolIndex& index);

}  // namespace quillbox::analysis
