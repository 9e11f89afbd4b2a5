#pragma once

#include "analysis/CandidateTables.h"
#include "host/FileSystem.h"
#include "project/Project.h"
#include "reports/ReportStamp.h"

#include <string>

namespace quillbox::testing {

struct OracleCounsel {
    analysis::CandidateTables tables;
    std::string report;
};

// CodeCounsel by the letter: every name searched again in every code text, upper-cased
// afresh for every search. The reference the fast run must equal byte for byte.
OracleCounsel RunCounselOracle(const project::Project& project, const host::FileSystem& files,
                               const reports::ReportStamp& stamp);

}  // namespace quillbox::testing
