#include "analysis/UpperCode.h"

#include "base/Text.h"

namespace quillbox::analysis {

std::vector<std::string> UpperTrimmedCode(const project::ProcedureTable& table) {
    std::vector<std::string> texts(static_cast<std::size_t>(std::max<project::RowNumber>(table.rowCount(), 0) + 1));
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r)
        texts[static_cast<std::size_t>(r)] = text::UpperAscii(text::TrimBlanks(table.row(r).code));
    return texts;
}

std::vector<std::string_view> ViewsOf(const std::vector<std::string>& texts) {
    return std::vector<std::string_view>(texts.begin(), texts.end());
}

}  // namespace quillbox::analysis
