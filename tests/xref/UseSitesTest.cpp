/*
 * Compares whole documents of the linker, as CSV and as JSON, with expected text for small sources
 * and for one very large module. The fixture writes the files of a project but opens nothing; a
 * test opens the project, one file of it or a file it writes itself, and then asks text() for the
 * document. A row pairs the place where a name is declared with one place where it is used, so an
 * unused name has none. Lines and columns count from 1 in the file, so moving a source line
 * changes the expected rows.
 */
#include "xref/UseSites.h"

#include "xref/LinkerDocumentFixture.h"

#include "cli/BatchSession.h"
#include "base/ByteSink.h"
#include "support/ProjectFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;

// A module, a form whose TextBox has a Text property, and a class with one of its own.
class IndexedUsesTest : public quillbox::testing::LinkerDocumentFixture {
protected:
    void SetUp() override {
        write("P.vbp", {"Type=Exe", "Form=F.frm", "Module=M; Sub\\M.bas", "Class=CDoc; CDoc.cls", "Startup=\"F\""});
        write("Sub/M.bas", {"Attribute VB_Name = \"M\"",                 // 1
                            "Public Const LIMIT = 3",                    // 2
                            "Public Enum ESize",                         // 3
                            "    esSmall = 1",                           // 4
                            "End Enum",                                  // 5
                            "' Ping is called by Caller; LIMIT too",     // 6
                            "Public Sub Ping(ByVal n As Long)",          // 7
                            "    Dim local As Long",                     // 8
                            "    local = n + LIMIT + esSmall",           // 9
                            "End Sub",                                   // 10
                            "Sub Caller()",                              // 11
                            "    Ping 1 ' Ping again",                   // 12
                            "End Sub"});
        // The Ping in quotes is a string and must not give Sub Ping a second row.
        write("F.frm", {"VERSION 5.00", "Begin VB.Form F", "   Begin VB.TextBox txtName", "      Text = \"x\"", "   End",
                        "End", "Attribute VB_Name = \"F\"",
                        "Private Sub Form_Load()",   // 8
                        "    txtName.Text = \"Ping\"",  // 9
                        "    Caller",                // 10
                        "End Sub"});
        write("CDoc.cls", {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END", "Attribute VB_Name = \"CDoc\"",
                           "Private mText As String",                 // 6
                           "Public Property Get Text() As String",    // 7
                           "    Text = mText",                        // 8
                           "End Property",
                           "Public Property Let Text(ByVal value As String)",
                           "    mText = value",                       // 11
                           "End Property"});
    }
};

// Comments name nothing and move no header; locals, parameters and the enum with no
// use give no row; txtName.Text is the TextBox's, not CDoc's Text.
TEST_F(IndexedUsesTest, CsvHasOneRowPerResolvedUseOfAModuleLevelName) {
    open("P.vbp");
    // Rows follow the declarations: files in project order (F, M, CDoc), names by line within a
    // file, and uses by line within a name, as mText on 8 and 11 shows. LIMIT is in column 17
    // because four blanks and local = n + with its blank make 16 characters; esSmall follows at
    // 25. The backslash of the project file's path comes out as a forward slash.
    EXPECT_EQ(text(xref::LinkerFormat::Csv),
              "name,defined_file,defined_line,defined_column,kind,used_file,used_procedure,used_line,used_column\n"
              "txtName,F.frm,3,21,control,F.frm,Form_Load,9,5\n"
              "LIMIT,Sub/M.bas,2,14,constant,Sub/M.bas,Ping,9,17\n"
              "esSmall,Sub/M.bas,4,5,constant,Sub/M.bas,Ping,9,25\n"
              "Ping,Sub/M.bas,7,12,sub,Sub/M.bas,Caller,12,5\n"
              "Caller,Sub/M.bas,11,5,sub,F.frm,Form_Load,10,5\n"
              "mText,CDoc.cls,6,9,variable,CDoc.cls,Text,8,12\n"
              "mText,CDoc.cls,6,9,variable,CDoc.cls,Text,11,5\n"
              "Text,CDoc.cls,7,21,property,CDoc.cls,Text,8,5\n");
}

TEST_F(IndexedUsesTest, JsonHoldsTheSameRowsAsNested) {
    // One source is opened instead of the project, so it is named from its own folder: M.bas, not
    // Sub/M.bas. Caller is used by the form alone, which is not open here, and so has no row.
    open("Sub/M.bas");
    EXPECT_EQ(text(xref::LinkerFormat::Json),
              "{\"uses\": ["
              "{\"name\": \"LIMIT\", \"defined\": {\"file\": \"M.bas\", \"line\": 2, \"column\": 14, \"kind\": \"constant\"}, "
              "\"used\": {\"file\": \"M.bas\", \"procedure\": \"Ping\", \"line\": 9, \"column\": 17}}, "
              "{\"name\": \"esSmall\", \"defined\": {\"file\": \"M.bas\", \"line\": 4, \"column\": 5, \"kind\": \"constant\"}, "
              "\"used\": {\"file\": \"M.bas\", \"procedure\": \"Ping\", \"line\": 9, \"column\": 25}}, "
              "{\"name\": \"Ping\", \"defined\": {\"file\": \"M.bas\", \"line\": 7, \"column\": 12, \"kind\": \"sub\"}, "
              "\"used\": {\"file\": \"M.bas\", \"procedure\": \"Caller\", \"line\": 12, \"column\": 5}}"
              "]}\n");
}

// Module-level code is "(declarations)"; names and files that are not ASCII come out
// as UTF-8 from the Windows-1252 bytes.
TEST_F(IndexedUsesTest, DeclarationsAndWindows1252NamesAreWrittenAsUtf8) {
    // The literal is cut before the e because a hex escape takes in every hex digit that follows
    // it, and e is one.
    folder.write("Caf\xE9.bas", "Attribute VB_Name = \"Caf\xE9\"\r\nPublic Const Gr\xF6\xDF" "e = 2\r\n"
                                "Public Const Twice = Gr\xF6\xDF" "e * 2\r\n");
    open("Caf\xE9.bas");
    EXPECT_EQ(text(xref::LinkerFormat::Csv),
              "name,defined_file,defined_line,defined_column,kind,used_file,used_procedure,used_line,used_column\n"
              "Gr\xC3\xB6\xC3\x9F" "e,Caf\xC3\xA9.bas,2,14,constant,Caf\xC3\xA9.bas,(declarations),3,22\n");
    EXPECT_EQ(text(xref::LinkerFormat::Json),
              "{\"uses\": [{\"name\": \"Gr\xC3\xB6\xC3\x9F" "e\", \"defined\": {\"file\": \"Caf\xC3\xA9.bas\", \"line\": 2, "
              "\"column\": 14, \"kind\": \"constant\"}, \"used\": {\"file\": \"Caf\xC3\xA9.bas\", \"procedure\": "
              "\"(declarations)\", \"line\": 3, \"column\": 22}}]}\n");
}

// Enough symbols for the rows to be made in several batches, each in pieces on several
// processors: they join in order, as one writer would have written them.
TEST_F(IndexedUsesTest, RowsMadeInPiecesJoinInSymbolOrder) {
    constexpr int kConstants = 70000;
    std::string module = "Attribute VB_Name = \"Many\"\r\n";
    for (int i = 0; i < kConstants; ++i) module += "Public Const K" + std::to_string(i) + " = 1\r\n";
    module += "Sub UseAll()\r\n";
    // The uses run from the last constant to the first, so rows left in the order of the uses
    // would come out reversed and fail the comparison.
    for (int i = kConstants - 1; i >= 0; --i) module += "    x = K" + std::to_string(i) + "\r\n";
    module += "End Sub\r\n";
    folder.write("Many.bas", module);
    open("Many.bas");
    std::string expectedCsv = "name,defined_file,defined_line,defined_column,kind,used_file,used_procedure,used_line,used_column\n";
    std::string expectedJson = "{\"uses\": [";
    for (int i = 0; i < kConstants; ++i) {
        const std::string name = "K" + std::to_string(i), line = std::to_string(i + 2);
        const std::string usedLine = std::to_string(kConstants + 2 + (kConstants - i));
        expectedCsv += name + ",Many.bas," + line + ",14,constant,Many.bas,UseAll," + usedLine + ",9\n";
        expectedJson += std::string(i == 0 ? "" : ", ") + "{\"name\": \"" + name + "\", \"defined\": {\"file\": \"Many.bas\", " +
                        "\"line\": " + line + ", \"column\": 14, \"kind\": \"constant\"}, \"used\": {\"file\": \"Many.bas\", " +
                        "\"procedure\": \"UseAll\", \"line\": " + usedLine + ", \"column\": 9}}";
    }
    EXPECT_EQ(text(xref::LinkerFormat::Csv), expectedCsv);
    EXPECT_EQ(text(xref::LinkerFormat::Json), expectedJson + "]}\n");
}

}  // namespace
