#pragma once

#include "analysis/CandidateTables.h"
#include "project/ProcedureTable.h"
#include "reports/ReportStamp.h"

#include <string>
#include <string_view>

namespace quillbox::project {
struct Project;
}

namespace quillbox::analysis {

// The advice text of a run: the removable declarations, constants and procedures
// (sharing one "None found"), the removable variables (with their own), the orphan
// graphics messages and the closing line.
std::string CounselReport(const project::Project& project, const CandidateTables& tables,
                          std::string_view orphanText, const reports::ReportStamp& stamp);

// The same for the project of that title whose rows are those of table.
std::string CounselReport(std::string_view title, const project::ProcedureTable& table, const CandidateTables& tables,
                          std::string_view orphanText, const reports::ReportStamp& stamp);

// What the ".OPT" file receives: the report followed by one CR LF.
std::string CounselFileBytes(std::string_view report);

}  // namespace quillbox::analysis
