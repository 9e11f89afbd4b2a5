#pragma once

#include "project/Project.h"
#include "support/ProjectFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::testing {

// One procedure-table row; a row with neither file nor name gets no key.
struct RowSpec {
    std::string file;
    std::string name;
    std::string code;
};

// A project whose procedure table holds the rows in order, from row 1.
inline project::Project ProjectOf(const std::vector<RowSpec>& rows, std::string title = "Fixture") {
    project::Project project;
    project.info.title = std::move(title);
    project.procedures.makeEmpty();
    project::RowNumber r = 0;
    for (const RowSpec& spec : rows) {
        project::ProcedureRow& row = project.procedures.row(++r);
        row.code = spec.code;
        if (spec.file.empty() && spec.name.empty()) continue;
        row.fileName = spec.file;
        row.name = spec.name;
        row.key = project::MakeKey(r, spec.file, spec.name);
    }
    project.procedures.setRowCount(r);
    return project;
}

}  // namespace quillbox::testing
