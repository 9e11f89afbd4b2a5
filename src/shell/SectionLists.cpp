/*
 * Splits the rows of a procedure table whose file name matches into two lists, procs for rows
 * marked "r" and objects for the others, both in table order. The two searches differ only in the
 * test they pass to CollectSections.
 */
#include "shell/SectionLists.h"

#include "base/Text.h"

namespace quillbox::shell {

namespace {

template <typename Matches>
SectionLists CollectSections(const project::ProcedureTable& table, Matches matches) {
    SectionLists lists;
    // Row numbers start at 1, and the stored r leads back to the row.
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        if (!matches(row.fileName)) continue;
        (row.mark == "r" ? lists.procs : lists.objects).push_back({row.name, r});
    }
    return lists;
}

}  // namespace

SectionLists SectionsOfFile(const project::ProcedureTable& table, std::string_view fileName) {
    return CollectSections(table, [&](std::string_view name) { return text::EqualsIgnoringCase(name, fileName); });
}

SectionLists SectionsContaining(const project::ProcedureTable& table, std::string_view text) {
    return CollectSections(table, [&](std::string_view name) { return text::ContainsIgnoringCase(name, text); });
}

// Cuts at the first blank only: "1 my file.c" gives "my file.c", and a caption without a blank
// comes back whole.
std::string_view CaptionFileName(std::string_view caption) {
    const std::size_t blank = caption.find(' ');
    return blank == std::string_view::npos ? caption : caption.substr(blank + 1);
}

}  // namespace quillbox::shell
