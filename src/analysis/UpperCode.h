#pragma once

#include "project/ProcedureTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::analysis {

// The code text of every row 1..row count trimmed of blanks, views into the rows: the
// texts the counting rules search, ignoring the letter case. Index = row number; index 0
// is empty.
std::vector<std::string_view> TrimmedCode(const project::ProcedureTable& table);

// A row's code upper-cased and trimmed of blanks: the form in which the reading rules
// search it, made for one row at a time so that the project's code is never held twice.
std::string UpperTrimmedCode(const project::ProcedureRow& row);

}  // namespace quillbox::analysis
