/*
 * Prepares the row texts for searching; the views are valid only while the vector of texts lives
 * unchanged.
 */
#include "analysis/UpperCode.h"

#include "base/Parallel.h"
#include "base/Text.h"

namespace quillbox::analysis {

std::vector<std::string> UpperTrimmedCode(const project::ProcedureTable& table) {
    // One more than the row count, so that row 1 sits at index 1.
    std::vector<std::string> texts(static_cast<std::size_t>(std::max<project::RowNumber>(table.rowCount(), 0) + 1));
    ForEachInParallel(texts.size() - 1, [&](std::size_t i) {
        texts[i + 1] = text::UpperAscii(text::TrimBlanks(table.row(static_cast<project::RowNumber>(i + 1)).code));
    });
    return texts;
}

std::vector<std::string_view> ViewsOf(const std::vector<std::string>& texts) {
    return std::vector<std::string_view>(texts.begin(), texts.end());
}

}  // namespace quillbox::analysis
