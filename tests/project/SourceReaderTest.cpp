/*
 * Writes small source files, reads them into the project's procedure table and checks the rows
 * that come out: their names, keys, code, marks and file lines. A file is split into an attributes
 * or class header part, declarations and procedures, each with rows of its own. The table starts
 * at row count 1, and some row numbers are passed over without being written, so the expected
 * numbers have gaps. The result of a read is a row number, 0 for a file without code, or an error
 * code. Statistics and graphics references add up across reads, so tests that check them in a loop
 * reset them first.
 */
#include "project/SourceReader.h"

#include "project/LineReader.h"
#include "project/LoadTexts.h"

#include "base/Text.h"
#include "support/ProjectFixture.h"

#include <algorithm>
#include <filesystem>

using namespace quillbox::project;
using quillbox::testing::CrLf;

// Each read here starts from an emptied procedure table, so row numbers in a test do not depend on
// the reads before it; other parts of the project keep what earlier reads added.
class SourceReaderTest : public quillbox::testing::ProjectFixture {
protected:
    // Reads the file as an open does: into an empty table (row count 1).
    RowNumber read(std::string_view name, std::string_view bytes) {
        // Without this a second read in the same test would go on after the rows of the first, and
        // the fixed row numbers would no longer fit.
        project.procedures.makeEmpty();
        return ReadSourceFile(project, files, write(name, bytes), name);
    }
    const ProcedureRow& row(RowNumber r) const { return project.procedures.row(r); }
    RowNumber rowCount() const { return project.procedures.rowCount(); }
};

TEST_F(SourceReaderTest, ModuleSplitsIntoAttributesDeclarationsAndProcedures) {
    const RowNumber result = read("M.bas", CrLf({"Attribute VB_Name = \"M\"", "Option Explicit", "",
                                                 "Dim x As Integer", "Sub Foo()", "  x = 1", "End Sub", "",
                                                 "Private Function Bar(a) As Long", "End Function"}));
    EXPECT_EQ(row(2).name, "(attributes)");
    // A key is the row number, the file name and a part name, set apart by tabs. The attributes
    // row has "(declarations)" in its key although its name is "(attributes)", so the two cannot
    // stand in for each other.
    EXPECT_EQ(row(2).key, "2\tM.bas\t(declarations)");
    EXPECT_EQ(row(2).code, "Attribute VB_Name = \"M\"\r\n");
    EXPECT_TRUE(row(3).key.empty());  // advanced and never written
    EXPECT_TRUE(row(4).key.empty());
    // The result is the row of the declarations, not the last row, which is 7 here.
    EXPECT_EQ(result, 5);
    EXPECT_EQ(row(5).key, "5\tM.bas\t(declarations)");
    EXPECT_EQ(row(5).code, "Option Explicit\r\n\r\nDim x As Integer\r\n");  // empty lines are kept
    EXPECT_EQ(row(6).key, "6\tM.bas\tFoo");
    EXPECT_EQ(row(6).mark, "r");
    EXPECT_EQ(row(6).code, "Sub Foo()\r\n  x = 1\r\nEnd Sub\r\n");
    EXPECT_EQ(row(7).name, "Function Bar");  // the word after the modifier stays
    // The empty line between two procedures goes with the one it comes before.
    EXPECT_EQ(row(7).code, "\r\nPrivate Function Bar(a) As Long\r\nEnd Function\r\n");
    EXPECT_EQ(rowCount(), 7);
}

TEST_F(SourceReaderTest, EveryHeaderFormStartsAProcedure) {
    const RowNumber result = read("C.cls", CrLf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END",
                                                 "Attribute VB_Name = \"C\"", "Private m As Long",
                                                 "Public Property Get Value() As Long", "End Property",
                                                 "Property Let Value(v As Long)", "End Property",
                                                 "Friend Function F() As Long", "End Function",
                                                 "Private Static Sub S()", "End Sub", "Static Function T(x)",
                                                 "End Function"}));
    // A class keeps its header lines together with its attributes in row 2, whereas a form's
    // description is left out.
    EXPECT_EQ(row(2).code, "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\nAttribute VB_Name = \"C\"\r\n");
    EXPECT_EQ(result, 5);
    EXPECT_EQ(row(5).name, "(class declarations)");
    // The first word of the header is dropped and the rest up to the parenthesis stays, so
    // "Private Static Sub S()" gives "Static Sub S". A header that begins with "Static Function"
    // loses both words and gives "T".
    const std::vector<std::string> names = {"Property Get Value", "Let Value", "Function F", "Static Sub S", "T"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(row(6 + static_cast<RowNumber>(i)).name, names[i]);
        EXPECT_FALSE(row(6 + static_cast<RowNumber>(i)).code.empty()) << names[i];
    }
}

TEST_F(SourceReaderTest, ProcedureNameTakesTheTextBeforeTheParenthesis) {
    // A header without a parenthesis gives no value at all, which reading a file turns into an
    // error, while a line that is no header gives an empty name. The two outcomes must stay
    // distinct.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Sub Command1_Click()", "Command1_Click"},
        {"Static Function Total(x)", "Total"},
        {"Private Sub Form_Load()", "Sub Form_Load"},
        {"Property Get Value()", "Get Value"},
        {"Public Property Get X()", "Property Get X"},
        {"Sub NoParens", std::nullopt},
        {"Dim x", ""},
    };
    for (const auto& [header, name] : cases) EXPECT_EQ(ProcedureName(header), name) << header;
}

TEST_F(SourceReaderTest, EventProceduresAreMarkedForTheObjectList) {
    // The form has neither attributes nor declarations, so its three procedures take rows 4, 5 and
    // 6.
    read("F.frm", CrLf({"VERSION 5.00", "Begin VB.Form F", "   Icon = F.FRX:0000", "   Picture = G.FRX:0010",
                        "   Begin VB.Timer T", "   End", "End", "Private Sub T_Timer()", "End Sub",
                        "Sub Helper(ByVal sel_Change As Long)", "End Sub", "Sub Plain()", "End Sub"}));
    EXPECT_EQ(row(4).name, "Sub T_Timer");
    EXPECT_EQ(row(4).mark, "l");
    EXPECT_EQ(row(5).mark, "l");  // the whole header counts, parameters too
    EXPECT_EQ(row(6).mark, "r");
    // Only the first .FRX line of a form is recorded.
    EXPECT_EQ(project.graphicsRefs, std::vector<std::string>{"F.FRX"});
}

TEST_F(SourceReaderTest, ProcedureEndsAtEndLineWithOrWithoutRemark) {
    read("M.bas", CrLf({"Sub A()", "End Sub ' done", "Sub B()", "End Sub    Rem done", "Sub C()",
                        "End Sub: x = 1", "Sub D()", "End Sub"}));
    EXPECT_EQ(row(4).code, "Sub A()\r\nEnd Sub ' done\r\n");
    EXPECT_EQ(row(5).code, "Sub B()\r\nEnd Sub    Rem done\r\n");
    // "End Sub: x = 1" does not end C: its text runs on into D, whose row receives it.
    EXPECT_EQ(row(6).name, "C");
    // The header has already given the row its name, but the key stays empty because no End line
    // closed the procedure before the next header came.
    EXPECT_TRUE(row(6).key.empty());
    EXPECT_EQ(row(7).code, "Sub C()\r\nEnd Sub: x = 1\r\nSub D()\r\nEnd Sub\r\n");
}

TEST_F(SourceReaderTest, FilesWithoutCodeCountAsEmpty) {
    const std::string attribute = "Attribute VB_Name = \"X\"";
    struct Case {
        std::string name, bytes;
        std::size_t size;  // what the file adds to the source size: its stored lines, not the placeholder
    };
    // The attribute line has 23 characters and is stored with its line end, which makes 25. A
    // class adds its header lines with their line ends, 19 + 7 + 5 = 31, so Empty.cls counts 56.
    // The form's description and the line of blanks add nothing.
    const std::vector<Case> cases = {
        {"About.frm", CrLf({"VERSION 5.00", "Begin VB.Form About", "End", attribute}), attribute.size() + 2},
        {"Empty.cls", CrLf({"VERSION 1.0 CLASS", "BEGIN", "END", attribute}), 31 + attribute.size() + 2},
        {"Empty.bas", "", 0},
        {"Attributes.bas", CrLf({attribute}), attribute.size() + 2},
        {"Blanks.bas", CrLf({attribute, "   "}), attribute.size() + 2},
    };
    for (const Case& c : cases) {
        // The reader adds to this figure and read() empties just the procedure table, so without
        // the reset each case would include the sizes before it.
        project.statistics.sourceSize = 0;
        EXPECT_EQ(read(c.name, c.bytes), 0) << c.name;
        // The placeholder stands in the row before the last one, unlike real declarations, which
        // are found at rowCount() itself.
        const ProcedureRow& empty = row(rowCount() - 1);
        EXPECT_EQ(empty.name, "(declarations)") << c.name;
        EXPECT_EQ(empty.code, "This file contains no source code") << c.name;
        EXPECT_EQ(project.statistics.sourceSize, static_cast<std::int64_t>(c.size)) << c.name;
    }
    EXPECT_EQ(row(2).name, "(attributes)");  // About.frm keeps its attribute row
}

// The only line of code is code, also when it is the file's last, with or without its line end.
TEST_F(SourceReaderTest, AModulesOnlyCodeLineIsKeptAlsoAsItsLastLine) {
    // The first case has no line end after its code, and the stored text gets one all the same, so
    // it equals the second case.
    const struct {
        std::string name, bytes, code;
    } cases[] = {{"One.bas", "Attribute VB_Name = \"X\"\r\nDim x", "Dim x\r\n"},
                 {"One.bas", CrLf({"Attribute VB_Name = \"X\"", "Dim x"}), "Dim x\r\n"},
                 {"F.frm", CrLf({"VERSION 5.00", "Begin VB.Form F", "End", "Option Explicit"}), "Option Explicit\r\n"}};
    for (const auto& c : cases) {
        read(c.name, c.bytes);
        EXPECT_EQ(row(rowCount()).name, "(declarations)") << c.bytes;
        EXPECT_EQ(row(rowCount()).code, c.code) << c.bytes;
    }
}

TEST_F(SourceReaderTest, UnfinishedHeadersAndHeadersWithoutParenthesisFail) {
    // The form's description and the class header are both cut off before their closing line, so
    // the reader meets the end of the file while still looking for it.
    EXPECT_EQ(read("Cut.frm", CrLf({"VERSION 5.00", "Begin VB.Form Cut", "   Caption = \"x\""})), kErrorReadingFile);
    EXPECT_EQ(read("Cut.cls", CrLf({"VERSION 1.0 CLASS", "BEGIN"})), kErrorReadingFile);
    EXPECT_EQ(read("Bad.bas", CrLf({"Dim a", "Sub Broken", "End Sub"})), kErrorReadingFile);
    EXPECT_EQ(row(4).code, "Dim a\r\n");  // what was stored before the error stays
    // The reader is called directly because read() would first write the file that has to be
    // missing here.
    EXPECT_EQ(ReadSourceFile(project, files, (folder.path() / "missing.bas").string(), "missing.bas"),
              kFileNotFound);
}

TEST_F(SourceReaderTest, LongDeclarationsSplitAt32000Characters) {
    std::string declarations;
    while (declarations.size() < 40000) declarations += "Global LongName As String ' padding the declarations\r\n";
    // Each padding line has 54 characters with its line end, so the text comes to 741 lines or
    // 40014 characters. The split falls between whole lines: 592 lines are 31968 characters and
    // 593 are 32022, which is why the first row may pass 32000 by a little but not by 100.
    const RowNumber moduleResult = read("Big.bas", declarations + "Sub X()\r\nEnd Sub\r\n");
    EXPECT_EQ(row(3).key, "3\tBig.bas\t(declarations)");
    EXPECT_GT(row(3).code.size(), 32000u);
    EXPECT_LT(row(3).code.size(), 32100u);
    EXPECT_EQ(row(5).key, "5\tBig.bas\t(more declarations)");
    EXPECT_EQ(row(5).name, "(more declarations)");
    // With split declarations the result is the row of the second part, not of the first, which is
    // in row 3.
    EXPECT_EQ(moduleResult, 5);

    read("Big.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\n" + declarations + "Sub X()\r\nEnd Sub\r\n");
    EXPECT_EQ(row(4).name, "(class declarations)");
    EXPECT_EQ(row(4).key, "4\tBig.cls\t(declarations)");
    // When procedures follow, the second part of a class has the same name as the first, and the
    // key alone tells them apart.
    EXPECT_EQ(row(6).name, "(class declarations)");
    EXPECT_EQ(row(6).key, "6\tBig.cls\t(more class declarations)");

    read("NoCode.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\n" + declarations);
    // Here the file ends inside the declarations, and then the name too says that this is the
    // second part.
    EXPECT_EQ(row(6).name, "(more class declarations)");
}

TEST_F(SourceReaderTest, AnyLineEndWorksAndCodeTextsEndInCrLf) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        // Row 2 takes the attribute, row 5 the declarations and row 6 the procedure. The stored
        // text is the same for each of the three line ends, so code that compares rows need not
        // know how the file was saved.
        const std::string e = end;
        read("M.bas", "Attribute VB_Name = \"M\"" + e + "Dim a" + e + "Sub A()" + e + "End Sub" + e);
        EXPECT_EQ(row(6).code, "Sub A()\r\nEnd Sub\r\n");
        EXPECT_EQ(row(5).code, "Dim a\r\n");
    }
}

TEST_F(SourceReaderTest, EmptyLinesAreKeptWithoutMakingSectionsOfTheirOwn) {
    // Lines of blanks make a declarations row; empty lines alone do not: they lead the procedure.
    read("B.bas", "   \r\nSub A()\r\nEnd Sub\r\n");
    EXPECT_EQ(row(4).code, "   \r\n");
    // Without a declarations row the result is the row of the first procedure, and the two empty
    // lines become the start of that procedure's code.
    EXPECT_EQ(read("E.bas", "\r\n\r\nSub A()\r\nEnd Sub\r\n"), 4);
    EXPECT_EQ(row(4).code, "\r\n\r\nSub A()\r\nEnd Sub\r\n");
    EXPECT_EQ(rowCount(), 4);
    // A file of declarations keeps all its lines, its last empty ones too.
    read("D.bas", "Dim a\r\n\r\n\r\nDim b\r\n\r\n\r\n");
    EXPECT_EQ(row(rowCount()).code, "Dim a\r\n\r\n\r\nDim b\r\n\r\n\r\n");
}

// What follows the last procedure's End line stays with that procedure, unless it is only
// empty lines and blanks; a procedure the file ends inside is stored as if it had ended.
TEST_F(SourceReaderTest, TheFilesLastLinesStayWithItsLastProcedure) {
    const std::string a = "Sub A()\r\nEnd Sub\r\n";
    const struct {
        std::string bytes, lastCode;
        RowNumber rows;
        std::uint32_t lastFileLine;
    } cases[] = {
        {a + "Sub B()\r\nEnd Sub\r\n\r\n' Sub C()\r\n'   x = 1\r\n' End Sub\r\n   \r\n",
         "Sub B()\r\nEnd Sub\r\n\r\n' Sub C()\r\n'   x = 1\r\n' End Sub\r\n   \r\n", 5, 9},
        {a + "Sub B()\r\nEnd Sub\r\n   \r\n\r\n\r\n", "Sub B()\r\nEnd Sub\r\n", 5, 4},
        {a + "Sub B()\r\n  x = 1\r\n\r\n", "Sub B()\r\n  x = 1\r\n\r\n", 5, 5},
        {a + "x = 1", "Sub A()\r\nEnd Sub\r\nx = 1\r\n", 4, 3},
    };
    for (const auto& c : cases) {
        project.statistics.sourceSize = 0;
        const RowNumber result = read("M.bas", c.bytes);
        EXPECT_EQ(result, 4) << c.bytes;
        EXPECT_EQ(rowCount(), c.rows) << c.bytes;
        const ProcedureRow& last = row(rowCount());
        EXPECT_EQ(last.key, std::to_string(rowCount()) + "\tM.bas\t" + last.name) << c.bytes;
        EXPECT_EQ(last.code, c.lastCode) << c.bytes;
        EXPECT_EQ(last.lines.lastFileLine(), c.lastFileLine) << c.bytes;
        // With five rows Sub A has its own row, which is added to the last one. With four rows the
        // last row is Sub A itself and must not be counted twice. Blank lines that were dropped
        // are not part of the source size either.
        const std::size_t stored = (c.rows == 5 ? row(4).code.size() : 0) + last.code.size();
        EXPECT_EQ(project.statistics.sourceSize, static_cast<std::int64_t>(stored)) << c.bytes;
    }
}

TEST_F(SourceReaderTest, ProjectSizedTablesHaveNoFixedCapacity) {
    std::string code;
    for (int i = 0; i < 1500; ++i) code += "Sub P" + std::to_string(i) + "()\r\nEnd Sub\r\n";
    EXPECT_EQ(read("Many.bas", code), 4);
    // The first procedure is in row 4, so number 1499, counted from 0, is in row 4 + 1499 = 1503.
    EXPECT_EQ(rowCount(), 1503);
    EXPECT_EQ(row(1503).key, "1503\tMany.bas\tP1499");
}

TEST_F(SourceReaderTest, DesignersAreReadByTheFormRule) {
    // The extensions are written in mixed case because their case must not matter for choosing the
    // rule.
    for (const char* name : {"Gauge.ctl", "Doc.DOB", "Page.pag", "Env.Dsr"}) {
        // The caption holds the word End, which must not close the description; the line that
        // consists of End does.
        const RowNumber result = read(name, CrLf({"VERSION 5.00", "Begin VB.UserControl X", "   Caption = \"End\"",
                                                  "End", "Attribute VB_Name = \"X\"", "Option Explicit",
                                                  "Public Sub Refresh()", "End Sub"}));
        EXPECT_EQ(row(2).name, "(attributes)") << name;
        EXPECT_EQ(row(2).code, "Attribute VB_Name = \"X\"\r\n") << name;  // the description is skipped
        EXPECT_EQ(result, 5) << name;
        EXPECT_EQ(row(5).code, "Option Explicit\r\n") << name;
        EXPECT_EQ(row(6).name, "Sub Refresh") << name;
    }
}

TEST_F(SourceReaderTest, TheFirstGraphicsLineOfAFormNamesItsGraphicsFile) {
    struct Case {
        const char* line;
        const char* reference;
    };
    // The name is the text between the equals sign and the colon. A dollar sign and a pair of
    // quotes around the name are taken off and a folder stays. In the last case the closing quote
    // comes after the colon, so the opening one has no partner and remains.
    const std::vector<Case> cases = {
        {"   Icon = FORM1.FRX:0000", "FORM1.FRX"},
        {"   Icon            =   \"Form1.frx\":0000", "Form1.frx"},
        {"      List            =   $\"Form1.frx\":01A4", "Form1.frx"},
        {"   Picture = \"Sub\\Pics.FRX\":0010", "Sub\\Pics.FRX"},
        {"   Caption = \"a.frx: b\"", "\"a.frx"},  // a caption that looks like a reference
    };
    for (const Case& c : cases) {
        // References gather over several reads, so the list is emptied to show what this one form
        // adds. The second .frx line, Other.frx, must not appear in it.
        project.graphicsRefs.clear();
        read("F.frm", CrLf({"VERSION 5.00", "Begin VB.Form F", c.line, "   Picture = \"Other.frx\":0300", "End",
                            "Sub A()", "End Sub"}));
        EXPECT_EQ(project.graphicsRefs, std::vector<std::string>{c.reference}) << c.line;
    }
}

TEST_F(SourceReaderTest, BinaryFilesAreNotSplit) {
    struct Case {
        const char* name;
        std::string bytes;
        bool binary;
    };
    // The strings with a NUL byte are given their length, since they would otherwise end at that
    // byte. In LATE.BAS the long remark pushes the NUL far enough back for the file to count as
    // text.
    const std::vector<Case> cases = {
        {"OLD.FRM", std::string("\xff\xcc\x00\x10", 4) + "VERSION 2.00\r\nEnd\r\nSub A ()\r\nEnd Sub\r\n", true},
        {"OLD.BAS", std::string("\xfc\x05\x00", 3) + "Sub A ()\r\nEnd Sub\r\n", true},
        {"LATE.BAS", CrLf({"' a NUL byte after the first 64 bytes......................................",
                           std::string("Sub A ()\0", 9), "End Sub"}), false},
    };
    for (const Case& c : cases) {
        project.procedures.makeEmpty();
        // ReadSource is called directly because read() passes on the row number alone, without the
        // binary flag; that is also why the table is emptied by hand above.
        const SourceRead read = ReadSource(project, files, write(c.name, c.bytes), c.name);
        EXPECT_EQ(read.binary, c.binary) << c.name;
        if (c.binary) {
            EXPECT_EQ(read.result, kErrorReadingFile) << c.name;
            EXPECT_EQ(rowCount(), 1) << c.name;  // nothing is stored
        } else {
            EXPECT_GT(read.result, 0) << c.name;
        }
    }
    EXPECT_EQ(BinaryFileMessage("SUB\\OLD.FRM"),
              "SUB\\OLD.FRM is saved in binary format; open it in VB and save it as text");
}

TEST_F(SourceReaderTest, RowsKnowTheFileLineOfEachOfTheirLines) {
    read("M.bas", CrLf({"Attribute VB_Name = \"M\"", "Option Explicit", "", "", "Dim x", "Sub Foo()", "", "  x = 1",
                        "End Sub", "", "Sub Bar()", "End Sub"}));
    // Counts the row's lines by their line feeds and asks for the file line of each. Lines in a
    // row count from 0, lines in the file from 1.
    const auto lines = [&](RowNumber r) {
        std::vector<std::int64_t> numbers;
        const auto count = std::count(row(r).code.begin(), row(r).code.end(), '\n');
        for (std::int64_t i = 0; i < count; ++i) numbers.push_back(row(r).lines.fileLine(static_cast<std::uint32_t>(i)));
        return numbers;
    };
    EXPECT_EQ(lines(2), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(lines(5), (std::vector<std::int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(lines(6), (std::vector<std::int64_t>{6, 7, 8, 9}));
    EXPECT_EQ(lines(7), (std::vector<std::int64_t>{10, 11, 12}));
    // Since file lines start at 1, 0 can mean that there is no such line; the test below uses it
    // to recognise rows that were not taken from the file.
    EXPECT_EQ(LineMap().fileLine(0), 0u);
}

// Every code line of every row of the sample's and the fixtures' sources is the file's line
// at the number the row gives it.
TEST_F(SourceReaderTest, FileLinesMatchTheFilesOfTheSampleAndFixtures) {
    for (const char* folder : {QUILLBOX_EXAMPLES_DIR, QUILLBOX_FIXTURES_DIR "/vb6", QUILLBOX_FIXTURES_DIR "/vb3"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string kind = quillbox::text::UpperAscii(entry.path().extension().string());
            if (kind != ".BAS" && kind != ".FRM" && kind != ".CLS" && kind != ".CTL") continue;
            const std::string bytes = *files.readFile(entry.path().string());
            // These views point into bytes, which therefore has to stay unchanged until the rows
            // have been compared.
            std::vector<std::string_view> fileLines;
            for (LineReader reader(bytes); !reader.atEnd();) fileLines.push_back(reader.next());
            project.procedures.makeEmpty();
            // A negative result means the reader refused the file, so there are no complete rows
            // to compare.
            if (ReadSourceFile(project, files, entry.path().string(), "F") < 0) continue;
            for (RowNumber r = 1; r <= rowCount(); ++r) {
                if (row(r).lines.lastFileLine() == 0) {  // rows never written, and the placeholder text
                    EXPECT_TRUE(row(r).code.empty() || row(r).code == "This file contains no source code");
                    continue;
                }
                std::int64_t i = 0;
                for (LineReader code(row(r).code); !code.atEnd(); ++i) {
                    const std::string_view line = code.next();
                    const std::int64_t number = row(r).lines.fileLine(static_cast<std::uint32_t>(i));
                    // This has to stop the test instead of just noting the failure, because the
                    // next check uses the number as an index and would read outside the list.
                    ASSERT_TRUE(number >= 1 && number <= static_cast<std::int64_t>(fileLines.size()))
                        << entry.path() << " row " << r << " line " << i;
                    EXPECT_EQ(fileLines[number - 1], line) << entry.path() << " row " << r;
                }
            }
        }
    }
}
