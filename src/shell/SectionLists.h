#pragma once

#include "project/ProcedureTable.h"

#include <optional>
#include <string>
#include <vector>

namespace quillbox::shell {

// One entry of the "Proc:" or "Object:" list: a row's name, carrying its row number.
struct Section {
    std::string name;
    project::RowNumber row = 0;
};

struct SectionLists {
    std::vector<Section> procs;    // rows marked "r": the "Proc:" list
    std::vector<Section> objects;  // every other row: the "Object:" list
};

// The rows 1..row count read from the loaded file at source: two files of one name, or
// one whose name contains the other's, keep their rows apart.
SectionLists SectionsOfSource(const project::ProcedureTable& table, project::SourcePlace source);

// An entry of one of the two lists.
struct ListedSection {
    bool inObjects = false;  // the "Object:" list, else "Proc:"
    int index = 0;
};

// Where a file opens: its first section after "(attributes)", which is its declarations
// (the reader makes none of blank ones before a procedure) or else its first procedure;
// the first entry when there is nothing else. None for a file without sections.
std::optional<ListedSection> OpeningSection(const SectionLists& lists);

}  // namespace quillbox::shell
