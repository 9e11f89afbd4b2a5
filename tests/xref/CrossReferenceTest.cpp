/*
 * Feeds small hand-written tables of file, procedure and text rows to xref::BuildCrossReference
 * and compares the whole report as one string, so tabs, blank lines, order and letter case all
 * count. XrefOf runs the report with a plain LinkerProgress and a fixed date, and kHead and kTail
 * frame each expected body. The last test ignores the report and checks the calls made on
 * LinkerProgress, which RecordingProgress collects in order.
 */
#include "support/TableFixture.h"
#include "xref/CrossReference.h"
#include "xref/LinkerTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using quillbox::testing::CrLf;
using quillbox::testing::ProjectOf;

const std::string kHead = "Quillbox CodeLinker\r\n\r\nProject Fixture\r\n--------------------------------------\r\n\r\n";
// The date is the text XrefOf passes in, so the expected report does not depend on the day the
// tests run.
const std::string kTail =
    "\r\nDate 12-22-2026\r\n\r\nEnd of CodeLinker report\r\n--------------------------------------\r\n";

// Puts the three kinds of call into one list, because the test compares how they interleave; a
// list per kind would lose that.
class RecordingProgress : public xref::LinkerProgress {
public:
    // The text is copied into a string, as a string_view need not outlive the call.
    void showFile(std::string_view text) override { shown.push_back("file " + std::string(text)); }
    void showProcedure(std::string_view text) override { shown.push_back("procedure " + std::string(text)); }
    void yield() override { shown.push_back("yield"); }
    std::vector<std::string> shown;
};

std::string XrefOf(const project::Project& project) {
    xref::LinkerProgress silent;
    return xref::BuildCrossReference(project, "12-22-2026", silent);
}

// A mention inside a comment counts as well: the declarations row holds only "' see Util" and is
// still listed. Form2's mention of Bar is not, because Bar belongs to form1.
TEST(CrossReference, CountsReferencesToAFormsProcedureOnlyFromThatForm) {
    const project::Project project = ProjectOf({
        {"FORM1.FRM", "(declarations)", CrLf({"Dim x"})},
        {"FORM1.FRM", "Foo", CrLf({"Sub Foo()", "End Sub"})},
        {"FORM1.FRM", "Bar", CrLf({"Sub Bar()", "    foo: Foo: FOO", "End Sub"})},
        {"Module1.bas", "Util", CrLf({"Sub Util()", "    Foo", "End Sub"})},
        {"Module1.bas", "(declarations)", CrLf({"' see Util"})},
        {"Form2.frm", "Helper", CrLf({"Sub Helper()", "    Util: Bar", "End Sub"})},
    });
    // Bar's three mentions give one line; the module's call of Foo does not count;
    // Util is listed from every file, its declarations section by its section name.
    EXPECT_EQ(XrefOf(project), kHead +
                                   "\r\nModule form1.frm\r\n\r\nFOO\tform1.frm\tBAR\r\n"
                                   "\r\nModule module1.bas\r\n\r\nUTIL\tmodule1.bas\t(DECLARATIONS)\r\n"
                                   "UTIL\tform2.frm\tHELPER\r\n"
                                   "\r\nModule form2.frm\r\n\r\nNone found\r\n\r\n" + kTail);
}

// Modifiers such as Sub, Property Get or Static Sub are cut off before the search, so "Static Sub
// Tally" is looked for as TALLY. A procedure's own text never makes it a referrer of itself: Get
// Count assigns to Count, yet COUNT lists only Tally.
TEST(CrossReference, SearchesProceduresWithModifiersUnderTheirBareNames) {
    const project::Project project = ProjectOf({
        {"Module1.bas", "Sub Start", CrLf({"Public Sub Start()", "    x = Total(1): Set o = New Item", "End Sub"})},
        {"Module1.bas", "Function Total", CrLf({"Private Function Total(n)", "    Start", "End Function"})},
        {"Item.cls", "Property Get Value", CrLf({"Public Property Get Value()", "End Property"})},
        {"Item.cls", "Get Count", CrLf({"Property Get Count()", "    Count = Value", "End Property"})},
        {"Item.cls", "Static Sub Tally", CrLf({"Private Static Sub Tally()", "    Debug.Print Count", "End Sub"})},
        {"Form1.frm", "Sub cmdGo_Click", CrLf({"Private Sub cmdGo_Click()", "    Tally", "End Sub"})},
    });
    // The first column is the name searched; the referrer keeps its recorded name.
    EXPECT_EQ(XrefOf(project), kHead +
                                   "\r\nModule module1.bas\r\n\r\nSTART\tmodule1.bas\tFUNCTION TOTAL\r\n"
                                   "TOTAL\tmodule1.bas\tSUB START\r\n"
                                   "\r\nModule item.cls\r\n\r\nVALUE\titem.cls\tGET COUNT\r\n"
                                   "COUNT\titem.cls\tSTATIC SUB TALLY\r\n"
                                   "TALLY\tform1.frm\tSUB CMDGO_CLICK\r\n"
                                   "\r\nModule form1.frm\r\n\r\nNone found\r\n\r\n" + kTail);
}

TEST(CrossReference, SaysNoneFoundForModulesWithoutReferences) {
    const project::Project project = ProjectOf({
        {"A.bas", "Alone", CrLf({"Sub Alone()", "End Sub"})},
        {"B.bas", "Sub Keyword", CrLf({"Private Sub Keyword()", "End Sub"})},
        {"", "", CrLf({"Call Keyword ' no key: never a referrer"})},
        {"C.bas", "Add", CrLf({"Sub Add()", "End Sub"})},
        {"C.bas", "Other", CrLf({"Sub Other()", "    AddItem 1: Address = 2", "End Sub"})},
    });
    // The first module gets no "none found" before its heading. A row without a key
    // is never a referrer; Add is found inside AddItem and Address.
    EXPECT_EQ(XrefOf(project), kHead +
                                   "\r\nModule a.bas\r\n\r\nnone found\r\n\r\n"
                                   "\r\nModule b.bas\r\n\r\nnone found\r\n\r\n"
                                   "\r\nModule c.bas\r\n\r\nADD\tc.bas\tOTHER\r\n" + kTail);
    // A module closed by the next heading says "none found" in lower case, while one closed by the
    // end of the report says "None found". Here the only module is also the last.
    EXPECT_EQ(XrefOf(ProjectOf({{"Only.bas", "Lonely", CrLf({"Sub Lonely()", "End Sub"})}})),
              kHead + "\r\nModule only.bas\r\n\r\nNone found\r\n\r\n" + kTail);
    // Without rows there is no module heading, so head and tail meet directly.
    EXPECT_EQ(XrefOf(ProjectOf({})), kHead + kTail);
}

// The texts are empty because only the progress calls matter here.
TEST(CrossReference, ShowsEachFileAndProcedureAsItGoesInTheSearchAndInTheWriting) {
    const project::Project project = ProjectOf({
        {"Form1.frm", "(declarations)", ""},
        {"Form1.frm", "Sub Form_Load", ""},
        {"Module1.bas", "Work", ""},
    });
    RecordingProgress progress;
    xref::BuildCrossReference(project, "12-22-2026", progress);
    // The search of every row takes the time: the window never waits there with empty labels.
    const std::vector<std::string> search = {"file form1.frm",   "yield",          "file form1.frm",
                                             "procedure FORM_LOAD", "yield", "file module1.bas",
                                             "procedure WORK",   "yield"};
    // The writing names a file only when it changes, so form1.frm comes once for its two rows,
    // where the search showed it twice.
    const std::vector<std::string> writing = {"file form1.frm", "yield", "procedure FORM_LOAD", "yield",
                                              "file module1.bas", "procedure WORK", "yield"};
    // One joined list also proves that the search ends before the writing begins.
    std::vector<std::string> both = search;
    both.insert(both.end(), writing.begin(), writing.end());
    EXPECT_EQ(progress.shown, both);
}

}  // namespace
