/*
 * Prepares the code of rows for searching, as trimmed views over the whole table or as an
 * upper-case copy of one row.
 */
#include "analysis/UpperCode.h"

#include "base/Parallel.h"
#include "base/Text.h"

namespace quillbox::analysis {

std::vector<std::string_view> TrimmedCode(const project::ProcedureTable& table) {
    // The extra slot lets a row number serve as index; a negative row count is raised to 0.
    std::vector<std::string_view> texts(static_cast<std::size_t>(std::max<project::RowNumber>(table.rowCount(), 0) + 1));
    for (std::size_t r = 1; r < texts.size(); ++r)
        texts[r] = text::TrimBlanks(table.row(static_cast<project::RowNumber>(r)).code);
    return texts;
}

std::string UpperTrimmedCode(const project::ProcedureRow& row) { return text::UpperAscii(text::TrimBlanks(row.code)); }

}  // namespace quillbox::analysis
