#pragma once

#include "analysis/CandidateTables.h"
#include "project/ProcedureTable.h"

#include <string>
#include <vector>

namespace quillbox::analysis {

// The reading rules of CodeCounsel: plain text patterns, no tokenizer, over each row's
// UpperTrimmedCode. The usage counts stay 0.

// Every Declare Function / Declare Sub, bare or after "PRIVATE " or "PUBLIC ", that
// starts right after a line break.
std::vector<Candidate> CollectDeclares(const project::ProcedureTable& table);

// Every name declared on a line that starts with "GLOBAL ", and in a declarations
// section with "PUBLIC CONST " or "PRIVATE CONST ", at the start of a row's code or
// right after a line break.
std::vector<Candidate> CollectGlobals(const project::ProcedureTable& table);

// One candidate per row named as a procedure that is not an event procedure.
std::vector<Candidate> CollectProcedures(const project::ProcedureTable& table);

}  // namespace quillbox::analysis
