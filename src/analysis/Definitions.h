#pragma once

#include "analysis/CandidateTables.h"
#include "project/ProcedureTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillbox::analysis {

// Where a name is defined: the row, the line of its code (from 0) and what it is.
struct Definition {
    project::RowNumber row = 0;
    std::uint32_t codeLine = 0;
    std::string kind;  // "procedure", "declare", "global", "variable" or "type"
};

// The project's definitions by name, ignoring ASCII letter case: the procedures of the
// procedure table, the Declares, globals (constants included) and variables CodeCounsel collects, and
// the Type and Enum blocks of the declarations.
class DefinitionIndex {
public:
    explicit DefinitionIndex(const project::ProcedureTable& table);

    // The definitions of a name used in row usedIn: a procedure's own variables count there only.
    std::vector<Definition> find(std::string_view name, project::RowNumber usedIn) const;

private:
    struct Entry {
        Definition definition;
        project::RowNumber onlyIn = 0;  // a local variable's procedure
    };
    void add(const project::ProcedureTable& table, std::string_view name, project::RowNumber row, std::string kind,
             project::RowNumber onlyIn = 0);
    void addTypes(const project::ProcedureTable& table, project::RowNumber row);

    std::unordered_map<std::string, std::vector<Entry>> byName_;  // upper-case name
};

// True for a row that holds a procedure, not a section or an empty row.
bool IsProcedureRow(const project::ProcedureRow& row);

}  // namespace quillbox::analysis
