/*
 * Checks that DefinitionIndex finds where a name is defined, whatever its letter case and kind.
 * The fixture writes two small source files, reads them into the project's table and builds an
 * index from that table for each lookup. Results are compared as kind, row name and line.
 */
#include "analysis/Definitions.h"

#include "project/SourceReader.h"
#include "support/ProjectFixture.h"

namespace {

using namespace quillbox;
using quillbox::testing::CrLf;

class Definitions : public quillbox::testing::ProjectFixture {
protected:
    void SetUp() override {
        // Starts from an empty table, so the rows come only from the two files read next.
        project.procedures.makeEmpty();
        read("Api.bas", CrLf({"Attribute VB_Name = \"Api\"", "Option Explicit",
                              "Declare Function GetTickCount& Lib \"kernel32\" ()",
                              "Public Const MAX_ITEMS = 10", "Global gCount As Integer", "Public Type Point",
                              "    X As Long", "End Type", "Private Enum Shade", "    Dark", "End Enum",
                              "Sub Tally()", "    Dim total%", "    total = gCount", "End Sub"}));
        read("Form1.frm", CrLf({"VERSION 5.00", "Begin VB.Form Form1", "End", "Attribute VB_Name = \"Form1\"",
                                "Dim shown As Boolean", "Private Sub Tally()", "End Sub"}));
    }
    void read(std::string_view name, std::string_view bytes) {
        project::ReadSourceFile(project, files, write(name, bytes), name);
    }
    // "kind row:line" of each definition found.
    std::vector<std::string> found(std::string_view name, project::RowNumber usedIn = 0) const {
        std::vector<std::string> places;
        for (const analysis::Definition& d : analysis::DefinitionIndex(project.procedures).find(name, usedIn))
            places.push_back(d.kind + " " + project.procedures.row(d.row).name + ":" + std::to_string(d.codeLine));
        return places;
    }
    // Returns the first exact match, or 0 if there is none, which callers must test before using
    // it as a row.
    project::RowNumber rowNamed(std::string_view name) const {
        for (project::RowNumber r = 1; r <= project.procedures.rowCount(); ++r)
            if (project.procedures.row(r).name == name) return r;
        return 0;
    }
};

// Lines count from 0 within the row's own code, without the Attribute line: Option Explicit is 0,
// so GetTickCount is at 1. Tally is defined in both files and both places are returned, the
// Private one from a row recorded as "Sub Tally".
TEST_F(Definitions, EveryKindOfNameIsFoundInAnyCaseAtItsLine) {
    EXPECT_EQ(found("gettickcount"), (std::vector<std::string>{"declare (declarations):1"}));
    EXPECT_EQ(found("Max_Items"), (std::vector<std::string>{"global (declarations):2"}));
    EXPECT_EQ(found("GCOUNT"), (std::vector<std::string>{"global (declarations):3"}));
    EXPECT_EQ(found("Point"), (std::vector<std::string>{"type (declarations):4"}));
    EXPECT_EQ(found("shade"), (std::vector<std::string>{"type (declarations):7"}));
    EXPECT_EQ(found("shown"), (std::vector<std::string>{"variable (declarations):0"}));
    EXPECT_EQ(found("Tally"), (std::vector<std::string>{"procedure Tally:0", "procedure Sub Tally:0"}));
    EXPECT_TRUE(found("Nowhere").empty());
}

TEST_F(Definitions, AProceduresOwnVariablesAreFoundOnlyFromIt) {
    const project::RowNumber tally = rowNamed("Tally");
    ASSERT_NE(tally, 0);
    EXPECT_EQ(found("total", tally), (std::vector<std::string>{"variable Tally:1"}));
    // The same name asked for from the next row finds nothing.
    EXPECT_TRUE(found("total", tally + 1).empty());
}

}  // namespace
