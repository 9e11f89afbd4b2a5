#include "shell/SectionLists.h"

namespace quillbox::shell {

SectionLists SectionsOfSource(const project::ProcedureTable& table, project::SourcePlace source) {
    SectionLists lists;
    if (source == project::kNoSource) return lists;
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        if (row.source != source) continue;
        (row.mark == "r" ? lists.procs : lists.objects).push_back({row.name, r});
    }
    return lists;
}

}  // namespace quillbox::shell
