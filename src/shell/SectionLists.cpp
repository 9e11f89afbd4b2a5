/*
 * Splits the table rows of one loaded file into two lists and picks the entry the file opens with.
 * SectionsOfSource walks the rows in ascending order, so both lists come out sorted by row, and
 * OpeningSection relies on that: the first suitable entry of a list is also its lowest row.
 */
#include "shell/SectionLists.h"

#include <algorithm>
#include <utility>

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

namespace {

// The first entry of a list that is not the attributes, with its row.
std::optional<std::pair<project::RowNumber, int>> FirstBeyondAttributes(const std::vector<Section>& sections) {
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [](const Section& section) { return section.name != "(attributes)"; });
    if (found == sections.end()) return std::nullopt;
    return std::pair(found->row, static_cast<int>(found - sections.begin()));
}

}  // namespace

std::optional<ListedSection> OpeningSection(const SectionLists& lists) {
    const auto proc = FirstBeyondAttributes(lists.procs);
    const auto object = FirstBeyondAttributes(lists.objects);
    // The lower row wins, whichever list holds it: an object at row 4 beats a procedure at row 7.
    // SectionsOfSource puts a row into one list only, so the two rows are never equal.
    if (object && (!proc || object->first < proc->first)) return ListedSection{true, object->second};
    if (proc) return ListedSection{false, proc->second};
    if (!lists.procs.empty()) return ListedSection{false, 0};
    if (!lists.objects.empty()) return ListedSection{true, 0};
    return std::nullopt;
}

}  // namespace quillbox::shell
