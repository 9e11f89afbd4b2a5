#pragma once

#include "project/ProcedureTable.h"

#include <string>
#include <string_view>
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

// The rows 1..row count whose file name equals fileName, ignoring letter case.
SectionLists SectionsOfFile(const project::ProcedureTable& table, std::string_view fileName);

// The rows whose file name contains text, ignoring letter case.
SectionLists SectionsContaining(const project::ProcedureTable& table, std::string_view text);

// A source window's caption without its running number: the text after the first
// blank, or the whole caption when it has none ("3: Form1.frm" -> "Form1.frm").
std::string_view CaptionFileName(std::string_view caption);

}  // namespace quillbox::shell
