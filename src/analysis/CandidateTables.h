#pragma once

#include "project/ProcedureTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillbox::analysis {

// One name a run may advise to remove: where it was found and how often it is used.
struct Candidate {
    std::string name;
    project::RowNumber row = 0;  // the procedure-table row that declares it
    std::int64_t uses = 0;
    // Declares and globals: where the name starts in the row's UpperTrimmedCode.
    std::size_t at = 0;
};

// The tables of one CodeCounsel run. Declares, globals and variables are in the order
// of finding, procedures in row order. Declare, global and procedure names are upper
// case; variable names are as written.
struct CandidateTables {
    std::vector<Candidate> declares;
    std::vector<Candidate> globals;
    std::vector<Candidate> procedures;
    std::vector<Candidate> variables;
};

// A Declare, global or variable is removable when only its declaration mentions it.
bool IsRemovableDeclaration(const Candidate& candidate);
// A procedure is removable when no other row mentions it and it is not a MAIN.
bool IsRemovableProcedure(const Candidate& candidate);

}  // namespace quillbox::analysis
