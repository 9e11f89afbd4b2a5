#pragma once

#include "project/ProcedureTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::analysis {

// The code text of every row 1..row count, upper-cased and trimmed of blanks: the form
// in which the reading and counting rules search it. Index = row number; index 0 is empty.
std::vector<std::string> UpperTrimmedCode(const project::ProcedureTable& table);

// Views of the texts, index for index.
std::vector<std::string_view> ViewsOf(const std::vector<std::string>& texts);

}  // namespace quillbox::analysis
