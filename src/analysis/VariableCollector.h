#pragma once

#include "analysis/CandidateTables.h"
#include "project/ProcedureTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::analysis {

// Local: a procedure's variables, an array keeping its "(" (a( for Dim a(10)).
// Form: a form's declarations, the name cut before "(".
enum class DimRule { Local, Form };

// The names that "Dim" declares on the lines of a code text, case-sensitively as
// written: a line holding "ReDim" is passed over, and "Dim" inside another word or a
// remark counts. One blank is taken to follow each comma.
std::vector<std::string> DimNames(std::string_view code, DimRule rule);

// Strips each name's type suffix in place and counts its occurrences (overlapping ones
// too) in the procedure's code as written, from its second character on, all names in
// one pass. An empty name counts 0.
std::vector<std::int64_t> CountLocalUses(std::string_view code, std::vector<std::string>& names);

// For each name, the rows from the form's declarations row on, as long as their file
// contains the form's file, whose code text as written contains it. An empty name counts 0.
std::vector<std::int64_t> CountFormLevelUses(const project::ProcedureTable& table, project::RowNumber declarationsRow,
                                             const std::vector<std::string>& names);

// Every local variable of every procedure and every variable of a form's declarations,
// each with its usage count, the rows read on every processor. afterEachRow, when given,
// runs once per keyed row, on the caller's thread, once all are read.
std::vector<Candidate> CollectVariables(const project::ProcedureTable& table,
                                        const std::function<void()>& afterEachRow = {});

}  // namespace quillbox::analysis
