/*
 * Checks how a procedure table is split into the two section lists of one source. Rows marked "r"
 * go to procs and rows marked "l" to objects, each with its table row number. Rows are matched by
 * source place, because sources 0 and 2 here share the name Form1.frm.
 */
#include "project/ProcedureTable.h"
#include "shell/SectionLists.h"

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// The first advance() after makeEmpty() gives row 2, so the rows are 2 and 3, an empty 4, then 5
// and 6. The expected numbers in the tests depend on this order.
project::ProcedureTable Table() {
    project::ProcedureTable table;
    table.makeEmpty();
    auto add = [&](const char* file, project::SourcePlace source, const char* name, const char* mark) {
        project::ProcedureRow& row = table.row(table.advance());
        row.fileName = file;
        row.name = name;
        row.mark = mark;
        row.source = source;
    };
    add("Form1.frm", 0, "(declarations)", "r");
    add("Form1.frm", 0, "Form_Load", "l");
    table.advance();  // an empty row between files
    add("frmForm1.frm", 1, "Command1_Click", "l");
    add("Form1.frm", 2, "Sub Foo", "r");  // another folder's Form1.frm
    return table;
}

// Joins name and row, as in "Form_Load@3", so that one comparison covers both and the order.
std::vector<std::string> Names(const std::vector<shell::Section>& sections) {
    std::vector<std::string> names;
    for (const shell::Section& s : sections) names.push_back(s.name + "@" + std::to_string(s.row));
    return names;
}

}  // namespace

TEST(SectionLists, AFileSRowsGoToProcOrObjectByMarkWithTheirRowNumbers) {
    const shell::SectionLists lists = shell::SectionsOfSource(Table(), 0);
    EXPECT_EQ(Names(lists.procs), (std::vector<std::string>{"(declarations)@2"}));
    EXPECT_EQ(Names(lists.objects), (std::vector<std::string>{"Form_Load@3"}));
}

TEST(SectionLists, AFileGetsOnlyItsOwnRowsWhateverTheOtherFilesAreCalled) {
    const project::ProcedureTable table = Table();
    EXPECT_EQ(Names(shell::SectionsOfSource(table, 1).objects), (std::vector<std::string>{"Command1_Click@5"}));
    EXPECT_EQ(Names(shell::SectionsOfSource(table, 2).procs), (std::vector<std::string>{"Sub Foo@6"}));
    EXPECT_TRUE(shell::SectionsOfSource(table, project::kNoSource).procs.empty());
}
