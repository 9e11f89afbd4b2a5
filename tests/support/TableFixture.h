#pragma once

#include "project/Project.h"
#include "support/ProjectFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::testing {

// One procedure-table row; a row with neither file nor name gets no key.
struct FixtureRow {
    std::string file;
    std::string name;
    std::string code;
};

// A project whose procedure table holds the rows in order, from row 1.
inline project::Project ProjectOf(const std::vector<FixtureRow>& rows, std::string title = "Fixture") {
    project::Project project;
    project.info.title = std::move(title);
    project.procedures.makeEmpty();
    project::RowNumber r = 0;
    for (const FixtureRow& given : rows) {
        project::ProcedureRow& row = project.procedures.row(++r);
        row.code = given.code;
        if (given.file.empty() && given.name.empty()) continue;
        row.fileName = given.file;
        row.name = given.name;
        row.key = project::MakeKey(r, given.file, given.name);
    }
    project.procedures.setRowCount(r);
    return project;
}

}  // namespace quillbox::testing
