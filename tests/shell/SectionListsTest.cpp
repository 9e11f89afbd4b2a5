/*
 * Checks how rows of the procedure table are sorted into the procs and objects lists, first for
 * one file name and then for text taken from a window caption. Both tests use the same small table
 * and flatten each section to "name@row", so one comparison covers names, order and row numbers.
 */
#include "project/ProcedureTable.h"
#include "shell/SectionLists.h"

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// The first advance after makeEmpty yields row 2, so the entries land on rows 2, 3, 5 and 6, with
// row 4 left blank. The expected "@" numbers depend on this.
project::ProcedureTable Table() {
    project::ProcedureTable table;
    table.makeEmpty();
    auto add = [&](const char* file, const char* name, const char* mark) {
        project::ProcedureRow& row = table.row(table.advance());
        row.fileName = file;
        row.name = name;
        row.mark = mark;
    };
    add("Form1.frm", "(declarations)", "r");
    add("Form1.frm", "Form_Load", "l");
    table.advance();  // an empty row between files
    add("frmForm1.frm", "Command1_Click", "l");
    add("Form1.frm", "Sub Foo", "r");
    return table;
}

std::vector<std::string> Names(const std::vector<shell::Section>& sections) {
    std::vector<std::string> names;
    for (const shell::Section& s : sections) names.push_back(s.name + "@" + std::to_string(s.row));
    return names;
}

}  // namespace

TEST(SectionLists, AFileSRowsGoToProcOrObjectByMarkWithTheirRowNumbers) {
    const shell::SectionLists lists = shell::SectionsOfFile(Table(), "FORM1.FRM");
    EXPECT_EQ(Names(lists.procs), (std::vector<std::string>{"(declarations)@2", "Sub Foo@6"}));
    EXPECT_EQ(Names(lists.objects), (std::vector<std::string>{"Form_Load@3"}));
}

TEST(SectionLists, AWindowCaptionFindsEveryFileThatContainsItsName) {
    const project::ProcedureTable table = Table();
    EXPECT_EQ(shell::CaptionFileName("3: Form1.frm"), "Form1.frm");
    EXPECT_EQ(shell::CaptionFileName("Sourcecode FORM1.FRM"), "FORM1.FRM");
    EXPECT_EQ(shell::CaptionFileName("SourceWindow"), "SourceWindow");
    const shell::SectionLists lists = shell::SectionsContaining(table, shell::CaptionFileName("Sourcecode FORM1.FRM"));
    // "frmForm1.frm" contains the searched name, so row 5 joins here, while the whole-name search
    // above leaves it out.
    EXPECT_EQ(Names(lists.objects), (std::vector<std::string>{"Form_Load@3", "Command1_Click@5"}));
    // The stored name must contain the text; a longer text that contains a stored name finds
    // nothing.
    EXPECT_TRUE(shell::SectionsContaining(table, "Form1.frm Error reading file").procs.empty());
}
