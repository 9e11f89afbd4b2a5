/*
 * Holds the rule that decides a procedure's list mark from the objects of its module. A table
 * pairs small source files with expected marks; each file is written to disk, read by
 * ReadSourceFile into an emptied table, and its rows are turned into a map from name to mark. The
 * objects come from the kind of file, the controls in its form description, its WithEvents
 * variables and its Implements lines. A last test covers marks that come from the header text
 * alone.
 */
#include "project/SourceReader.h"

#include "support/ProjectFixture.h"

#include <map>

// Procedures named after an object of their module are event procedures: the list mark
// "l", whatever their header holds.

using namespace quillbox::project;

namespace {

// The file extension matters, as it selects which object words count. A recorded name is the
// header after its first word, up to the parenthesis: "Private Sub A_B()" gives "Sub A_B", while
// "Sub A_B ()" gives "A_B " with the blank kept. Procedures left out of marks are not checked.
struct Case {
    const char* file;
    std::vector<std::string> lines;
    std::map<std::string, std::string> marks;  // recorded procedure name -> list mark
};

// Controls sit at two depths below the form, and cmdOp appears twice as a control array. The Font
// block is a trap: its line starts with BeginProperty, so Font_Bold must stay "r". The last two
// labels break the word pattern, one with a double blank and one with a fourth word.
const std::vector<std::string> kFormDescription = {
    "VERSION 5.00", "Begin VB.Form frmNet", "   Begin VB.Frame fraOuter",
    "      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}", "         Name = \"Arial\"",
    "      EndProperty", "      Begin VB.HScrollBar HScroll1", "      End", "      Begin VB.CommandButton cmdOp",
    "         Index = 0", "      End", "      Begin VB.CommandButton cmdOp", "         Index = 1", "      End",
    "   End", "   Begin VB.TextBox my_ctrl", "   End", "   Begin {C932BA88-4374-101B-A56C-00AA003668DC} Grid",
    "   End", "   Begin  VB.Label lblTwoBlanks", "   End", "   Begin VB.Label lblTrailing Extra", "   End", "End"};

// The head is taken by value, so adding to it leaves kFormDescription unchanged for the next case,
// and calls can be nested to chain several parts.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& procedures) {
    head.insert(head.end(), procedures.begin(), procedures.end());
    return head;
}

// Each name becomes Sub NAME() ... End Sub.
std::vector<std::string> Subs(const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        // "Private" is the word dropped from the recorded name, which is why the expected keys for
        // these lines start with "Sub".
        lines.push_back("Private Sub " + name + "()");
        lines.push_back("End Sub");
    }
    return lines;
}

// This must stay below kFormDescription: both are filled at startup in the order they are defined.
// An object name has to match whole, so my_ctrl_Validate is marked but my_Validate is not, and
// something must follow the underscore, so Form_ is not. For Lib.IShape the part after the dot
// counts. New names must avoid endings such as _Click, which give "l" without any object and so
// would prove nothing here.
const std::vector<Case> kCases = {
    // (a) the object words of each kind of file, in any case, and only there.
    {"F.frm", With(kFormDescription, Subs({"Form_Initialize", "FORM_terminate", "MDIForm_QueryUnload2",
                                           "UserControl_Show", "Class_Terminate", "Form_", "Formula_Total"})),
     {{"Sub Form_Initialize", "l"}, {"Sub FORM_terminate", "l"}, {"Sub MDIForm_QueryUnload2", "l"},
      {"Sub UserControl_Show", "r"}, {"Sub Class_Terminate", "r"}, {"Sub Form_", "r"}, {"Sub Formula_Total", "r"}}},
    {"C.ctl", With({"Begin VB.UserControl C", "End"}, Subs({"UserControl_ReadProperties", "Form_Initialize"})),
     {{"Sub UserControl_ReadProperties", "l"}, {"Sub Form_Initialize", "r"}}},
    {"D.dob", With({"Begin VB.UserDocument D", "End"}, Subs({"UserDocument_Show"})), {{"Sub UserDocument_Show", "l"}}},
    {"P.pag", With({"Begin VB.PropertyPage P", "End"}, Subs({"PropertyPage_ApplyChanges"})),
     {{"Sub PropertyPage_ApplyChanges", "l"}}},
    {"E.dsr", With({"Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} E", "End"},
                   Subs({"DataEnvironment_Initialize", "DataReport_Error", "E_Open"})),
     {{"Sub DataEnvironment_Initialize", "l"}, {"Sub DataReport_Error", "l"}, {"Sub E_Open", "l"}}},
    {"K.cls", With({"VERSION 1.0 CLASS", "BEGIN", "END"}, Subs({"Class_Terminate", "Form_Initialize"})),
     {{"Sub Class_Terminate", "l"}, {"Sub Form_Initialize", "r"}}},
    {"M.bas", Subs({"Formula_Total", "Form_Initialize", "Class_Terminate", "Main_Go"}),
     {{"Sub Formula_Total", "r"}, {"Sub Form_Initialize", "r"}, {"Sub Class_Terminate", "r"}, {"Sub Main_Go", "r"}}},
    // (b) the controls of the description at any depth, the outermost one too; control
    // arrays; underscores inside a name; designers' GUIDs; not BeginProperty, not lines
    // of other than three single-blank-separated words.
    {"F.frm", With(kFormDescription, Subs({"HScroll1_Scroll", "hscroll1_SCROLL", "cmdOp_Validate", "my_ctrl_Validate",
                                           "my_Validate", "Grid_ButtonClick", "fraOuter_Validate", "frmNet_Any",
                                           "Font_Bold", "lblTwoBlanks_Tick", "lblTrailing_Tick", "HScroll1_"})),
     {{"Sub HScroll1_Scroll", "l"}, {"Sub hscroll1_SCROLL", "l"}, {"Sub cmdOp_Validate", "l"},
      {"Sub my_ctrl_Validate", "l"}, {"Sub my_Validate", "r"}, {"Sub Grid_ButtonClick", "l"},
      {"Sub fraOuter_Validate", "l"}, {"Sub frmNet_Any", "l"}, {"Sub Font_Bold", "r"},
      {"Sub lblTwoBlanks_Tick", "r"}, {"Sub lblTrailing_Tick", "r"}, {"Sub HScroll1_", "r"}}},
    {"V3.FRM", With({"Begin Form frmOld", "   Begin CommandButton cmdOK", "   End", "End"},
                    {"Sub cmdOK_Validate ()", "End Sub"}),
     {{"cmdOK_Validate ", "l"}}},
    // A module has no form description: its Begin lines are code.
    {"M.bas", With({"' Begin VB.Label lblNot", "Dim s As String"}, Subs({"lblNot_Tick"})), {{"Sub lblNot_Tick", "r"}}},
    // (c) WithEvents variables of the declarations, in every kind of file; remarks and
    // procedures do not declare them; statements split at ":".
    {"M.bas",
     With({"Private WithEvents mConn As Connection, mCount As Long, WithEvents mRs As Recordset",
           "dim a As Long: Public WithEvents mTimer As Timer ' WithEvents mQuiet As X", "Global withevents mGlobal As X",
           "Static WithEvents mStatic As X", "WithEvents mBare As X"},
          With(Subs({"mConn_WillConnect", "mCount_Bad", "mRs_MoveComplete", "mTimer_Tick", "mQuiet_Tick",
                     "mGlobal_Tick", "mStatic_Tick", "mBare_Tick"}),
               With({"Sub Later()", "Dim WithEvents mLate As X", "End Sub"}, Subs({"mLate_Tick"})))),
     {{"Sub mConn_WillConnect", "l"}, {"Sub mCount_Bad", "r"}, {"Sub mRs_MoveComplete", "l"}, {"Sub mTimer_Tick", "l"},
      {"Sub mQuiet_Tick", "r"}, {"Sub mGlobal_Tick", "l"}, {"Sub mStatic_Tick", "r"}, {"Sub mBare_Tick", "r"},
      {"Sub mLate_Tick", "r"}}},
    // (d) implemented interfaces, dotted or not; the keyword dropped from Property names.
    {"S.cls",
     With({"VERSION 1.0 CLASS", "BEGIN", "END", "Implements Lib.IShape", "Implements IPrintable",
           "Implements IBroken Extra"},
          With(Subs({"IShape_Area", "Lib_Area", "IPrintable_Print", "IBroken_Go"}),
               {"Private Property Get IShape_Name() As String", "End Property", "Private Function IShape_Size%()",
                "End Function"})),
     {{"Sub IShape_Area", "l"}, {"Sub Lib_Area", "r"}, {"Sub IPrintable_Print", "l"}, {"Sub IBroken_Go", "r"},
      {"Property Get IShape_Name", "l"}, {"Function IShape_Size%", "l"}}},
};

}  // namespace

class EventPrefixesTest : public quillbox::testing::ProjectFixture {
protected:
    // Reads the file into an empty table and gives each procedure's list mark.
    std::map<std::string, std::string> marks(const std::string& file, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        // Several cases reuse the names F.frm and M.bas, so rows of an earlier case must not be
        // left to answer for this one.
        project.procedures.makeEmpty();
        // A negative result means the file could not be read. The expectation does not stop the
        // function, so the marks are still collected and compared.
        EXPECT_GE(ReadSourceFile(project, files, write(file, bytes), file), 0) << file;
        std::map<std::string, std::string> found;
        // Rows are numbered from 1, so the last one is rowCount() itself.
        for (RowNumber r = 1; r <= project.procedures.rowCount(); ++r) {
            const ProcedureRow& row = project.procedures.row(r);
            // Rows without a key, the declarations and the attributes are not procedures. If a
            // name occurs twice, the later row's mark wins.
            if (!row.key.empty() && !row.name.ends_with("declarations)") && row.name != "(attributes)")
                found[row.name] = row.mark;
        }
        return found;
    }
};

TEST_F(EventPrefixesTest, ProceduresNamedAfterTheirModulesObjectsAreEventProcedures) {
    for (const Case& c : kCases) {
        std::map<std::string, std::string> found = marks(c.file, c.lines);
        // This drops procedures the case does not list, such as Later. A listed one that was not
        // found stays missing from the map and still fails the comparison.
        std::erase_if(found, [&](const auto& entry) { return !c.marks.contains(entry.first); });
        EXPECT_EQ(found, c.marks) << c.file;
    }
}

TEST_F(EventPrefixesTest, TheFragmentsStillMarkWhateverTheObjects) {
    // M.bas declares no objects here. Anything_Click is marked through its own name and Plain
    // through its parameter x_Timer, so the whole header is searched, not just the name.
    const std::map<std::string, std::string> expected = {{"Anything_Click", "l"}, {"Plain", "l"}, {"Plain2", "r"}};
    EXPECT_EQ(marks("M.bas", {"Sub Anything_Click()", "End Sub", "Sub Plain(ByVal x_Timer As Long)", "End Sub",
                              "Sub Plain2()", "End Sub"}),
              expected);
}
