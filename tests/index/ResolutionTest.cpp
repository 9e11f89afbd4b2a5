/*
 * Checks which declaration each name in a small Visual Basic project leads to, and which names
 * must lead nowhere. The sources are arrays of lines in memory; IndexOf builds a SymbolIndex from
 * them, and TargetOf names what a word on a given line refers to, or gives an empty string. Rules
 * that one lookup can show sit in a table run by a single test; the tests after it also look at
 * the references themselves, their lines, order and roles. Expected results are tied to line
 * numbers, so a line put into an array shifts the cases below it.
 */
#include "index/IndexFixture.h"

#include <gtest/gtest.h>

namespace quillbox::testing {
namespace {

// A small project that every case below reads: a module, two classes (one an interface),
// a form with controls and a user control.
const std::vector<std::string_view> kModule = {
    "Attribute VB_Name = \"modMain\"",                  // 1
    "Option Explicit",                                  // 2
    "Public gCount As Long",                            // 3
    "Public Const MAX_ITEMS = 10",                      // 4
    "Private mHidden As Long",                          // 5
    "Public Type TPoint",                               // 6
    "    X As Long",                                    // 7
    "    Label As String",                              // 8
    "End Type",                                         // 9
    "Public Enum EColour",                              // 10
    "    ecRed = 1",                                    // 11
    "    ecBlue = ecRed + 1",                           // 12
    "End Enum",                                         // 13
    "Public Declare Function GetTickCount Lib \"kernel32\" (ByVal gCount As Long) As Long",  // 14
    "",                                                 // 15
    "' helper for Helper and gCount",                   // 16
    "Public Function Helper(ByVal gCount As Long) As CShape",  // 17
    "    Dim s As String: s = \"gCount Helper\"",       // 18
    "    gCount = gCount + MAX_ITEMS",                  // 19
    "    Set Helper = New CShape",                      // 20
    "End Function",                                     // 21
    "",                                                 // 22
    "Sub Main()",                                       // 23
    "    Dim p As TPoint, shape As CShape, o As Object, v",  // 24
    "    p.X = modMain.gCount + mHidden",               // 25
    "    shape.Area = Helper(1).Area + o.Area",         // 26
    "    Set v = New CShape",                           // 27
    "    v.Area = 2: frmMain.txtName.Text = \"\"",      // 28
    "    With shape",                                   // 29
    "        .Area = .Area + ecBlue + EColour.ecRed",   // 30
    "    End With",                                     // 31
    "    frmMain.Show: Helper _",                       // 32
    "        gCount",                                   // 33
    "#If DEBUG Then",                                   // 34
    "    gCount = 0",                                   // 35
    "#End If",                                          // 36
    "    GoTo Done",                                    // 37
    "Done:",                                            // 38
    "    Helper gCount:=1",                             // 39
    "End Sub",                                          // 40
    "Sub Jumps()",                                      // 41
    "    On gCount GoTo Main, Done",                    // 42
    "    Project1.Helper modMain.mHidden",              // 43
    "    Dim w As Variant: Set w = New CShape: w.Area = 1",  // 44
    "Done:",                                            // 45
    "End Sub",                                          // 46
};

const std::vector<std::string_view> kShape = {
    "VERSION 1.0 CLASS",
    "BEGIN",
    "  MultiUse = -1  'True",
    "END",
    "Attribute VB_Name = \"CShape\"",                   // 5
    "Public Event Moved()",                             // 6
    "Private mArea As Double",                          // 7
    "Public Property Get Area() As Double",             // 8
    "Attribute Area.VB_UserMemId = 0",                  // 9
    "    Area = mArea",                                 // 10
    "End Property",                                     // 11
    "Public Property Let Area(ByVal value As Double)",  // 12
    "    mArea = value: RaiseEvent Moved",              // 13
    "    Me.Area = Me.mArea",                           // 14
    "End Property",                                     // 15
};

const std::vector<std::string_view> kSquare = {
    "VERSION 1.0 CLASS",
    "BEGIN",
    "  MultiUse = -1  'True",
    "END",
    "Attribute VB_Name = \"CSquare\"",                  // 5
    "Implements CShape",                                // 6
    "Private Property Get CShape_Area() As Double",     // 7
    "End Property",                                     // 8
    "Private Sub Class_Initialize()",                   // 9
    "    Dim other As CSquare, s As CShape",           // 10
    "    s.Area = other.mSide",                         // 11
    "End Sub",                                          // 12
    "Private mSide As Double",                          // 13
};

// The two cmdPage blocks form a control array and are one name, frmMain.cmdPage. txtName has a
// type of the VB library, so its members have no declaration to link to; Dial1 has the project's
// own ctlDial, so its members do.
const std::vector<std::string_view> kForm = {
    "VERSION 5.00",
    "Begin VB.Form frmMain",
    "   Caption         =   \"Main\"",
    "   Begin VB.TextBox txtName",                      // 4
    "      Height          =   285",
    "   End",
    "   Begin VB.CommandButton cmdPage",                // 7
    "      Index           =   0",
    "   End",
    "   Begin VB.CommandButton cmdPage",
    "      Index           =   1",
    "   End",
    "   Begin Project1.ctlDial Dial1",                  // 13
    "   End",
    "End",
    "Attribute VB_Name = \"frmMain\"",                 // 16
    "Private WithEvents mShape As CShape",              // 17
    "Private Sub cmdPage_Click(Index As Integer)",      // 18
    "    txtName.Text = cmdPage(Index).Caption & Text", // 19
    "End Sub",                                          // 20
    "Private Sub mShape_Moved()",                       // 21
    "    Dial1.Turn: Dial1.Text = txtName",             // 22
    "End Sub",                                          // 23
    "Private Sub Dial1_Turned()",                       // 24
    "End Sub",                                          // 25
};

// Text is also a property of the built-in TextBox, so a lookup by name alone would send
// txtName.Text here. It may be reached through Dial1, whose type this is.
const std::vector<std::string_view> kDial = {
    "VERSION 5.00",
    "Begin VB.UserControl ctlDial",
    "End",
    "Attribute VB_Name = \"ctlDial\"",
    "Public Event Turned()",                            // 5
    "Public Sub Turn()",                                // 6
    "End Sub",                                          // 7
    "Public Property Get Text() As String",             // 8
    "End Property",                                     // 9
};

// The file names are the keys that kCases looks files up by. The line arrays must be defined above
// this vector: objects initialised at run time in one source file are set up in order of
// definition, and this one reads the arrays while it is built.
const std::vector<IndexSource> kProject = {
    {"modMain.bas", kModule}, {"CShape.cls", kShape}, {"CSquare.cls", kSquare},
    {"frmMain.frm", kForm},   {"ctlDial.ctl", kDial}};

// One name to look up and where it should lead. line counts from 1, like the numbers beside the
// arrays, and nth from 0 among the places where word stands on that line. lines must be the text
// of the same file, since TargetOf gets both.
struct Case {
    const char* what;
    const char* file;
    const std::vector<std::string_view>* lines;
    std::uint32_t line;
    const char* word;
    int nth;
    const char* target;  // "Module.Name", or "" for a name that must stay unresolved
};

const Case kCases[] = {
    {"a parameter shadows the module's public", "modMain.bas", &kModule, 19, "gCount", 0, "modMain.gCount"},
    {"a public constant from the module", "modMain.bas", &kModule, 19, "MAX_ITEMS", 0, "modMain.MAX_ITEMS"},
    {"a function's name in its body", "modMain.bas", &kModule, 20, "Helper", 0, "modMain.Helper"},
    {"a class by its name", "modMain.bas", &kModule, 20, "CShape", 0, "CShape"},
    {"a Type's member through a typed local", "modMain.bas", &kModule, 25, "X", 0, "modMain.X"},
    {"a module-qualified public", "modMain.bas", &kModule, 25, "gCount", 0, "modMain.gCount"},
    {"the module as a qualifier", "modMain.bas", &kModule, 25, "modMain", 0, "modMain"},
    {"a private module variable from its own module", "modMain.bas", &kModule, 25, "mHidden", 0, "modMain.mHidden"},
    {"a property through a typed local", "modMain.bas", &kModule, 26, "Area", 0, "CShape.Area"},
    {"a property through a function's return type", "modMain.bas", &kModule, 26, "Area", 1, "CShape.Area"},
    {"no member through As Object", "modMain.bas", &kModule, 26, "Area", 2, ""},
    {"an untyped local set to a New class", "modMain.bas", &kModule, 28, "Area", 0, "CShape.Area"},
    {"a form's control through the form's name", "modMain.bas", &kModule, 28, "txtName", 0, "frmMain.txtName"},
    {"a built-in control's member links nowhere", "modMain.bas", &kModule, 28, "Text", 0, ""},
    {"a With block's object", "modMain.bas", &kModule, 30, "Area", 0, "CShape.Area"},
    {"an enum member unqualified", "modMain.bas", &kModule, 30, "ecBlue", 0, "modMain.ecBlue"},
    {"an enum member through its enum", "modMain.bas", &kModule, 30, "ecRed", 0, "modMain.ecRed"},
    {"a continued line's name", "modMain.bas", &kModule, 33, "gCount", 0, "modMain.gCount"},
    {"code inside #If", "modMain.bas", &kModule, 35, "gCount", 0, "modMain.gCount"},
    {"a label is no variable", "modMain.bas", &kModule, 37, "Done", 0, ""},
    {"a named argument is no variable", "modMain.bas", &kModule, 39, "gCount", 0, ""},
    {"an enum member's value", "modMain.bas", &kModule, 12, "ecRed", 0, "modMain.ecRed"},
    {"a list of labels names no procedure", "modMain.bas", &kModule, 42, "Main", 0, ""},
    {"the project's name qualifies a public name", "modMain.bas", &kModule, 43, "Helper", 0, "modMain.Helper"},
    {"a standard module's own name reaches its private names", "modMain.bas", &kModule, 43, "mHidden", 0, "modMain.mHidden"},
    {"a Variant local set to a New class", "modMain.bas", &kModule, 44, "Area", 0, "CShape.Area"},
    {"a Declare's parameter declares nothing", "modMain.bas", &kModule, 14, "gCount", 0, ""},
    {"a private member through Me", "CShape.cls", &kShape, 14, "mArea", 0, "CShape.mArea"},
    {"a property through Me", "CShape.cls", &kShape, 14, "Area", 0, "CShape.Area"},
    {"an event raised", "CShape.cls", &kShape, 13, "Moved", 0, "CShape.Moved"},
    {"a Let's parameter", "CShape.cls", &kShape, 13, "value", 0, "CShape.value"},
    {"a private member of another instance of the class stays hidden", "CSquare.cls", &kSquare, 11, "mSide", 0, ""},
    {"an interface's member through the interface", "CSquare.cls", &kSquare, 11, "Area", 0, "CShape.Area"},
    {"the implemented interface", "CSquare.cls", &kSquare, 6, "CShape", 0, "CShape"},
    {"an implementation links its interface", "CSquare.cls", &kSquare, 7, "CShape_Area", 0, "CShape"},
    {"a control array", "frmMain.frm", &kForm, 19, "cmdPage", 0, "frmMain.cmdPage"},
    {"a built-in member of a control array's element", "frmMain.frm", &kForm, 19, "Caption", 0, ""},
    {"a form's property that is no name of the project", "frmMain.frm", &kForm, 19, "Text", 1, ""},
    {"a handler links its control", "frmMain.frm", &kForm, 18, "cmdPage_Click", 0, "frmMain.cmdPage"},
    {"a handler links its WithEvents variable", "frmMain.frm", &kForm, 21, "mShape_Moved", 0, "frmMain.mShape"},
    {"a user control's method through the control", "frmMain.frm", &kForm, 22, "Turn", 0, "ctlDial.Turn"},
    {"a user control's property through the control", "frmMain.frm", &kForm, 22, "Text", 0, "ctlDial.Text"},
    {"a handler of a user control", "frmMain.frm", &kForm, 24, "Dial1_Turned", 0, "frmMain.Dial1"},
};

// One index serves the whole table, as the lookups do not change it. EXPECT_EQ lets the remaining
// rows run after a failure, and what tells which rule broke.
TEST(ResolutionTest, EachRuleFindsItsTarget) {
    const index::SymbolIndex index = IndexOf(kProject, {"Project1"});
    for (const Case& c : kCases)
        EXPECT_EQ(TargetOf(index, c.file, c.line, *c.lines, c.word, c.nth), c.target) << c.what;
}

TEST(ResolutionTest, CommentsStringsAndAttributesUseNothing) {
    const index::SymbolIndex index = IndexOf(kProject, {"Project1"});
    const std::uint32_t module = *index.fileNamed("modMain.bas");
    for (const index::Reference& r : index.files()[module].references) {
        EXPECT_NE(r.line, 16u) << "comment";
        EXPECT_FALSE(r.line == 18 && r.column > 30) << "string";
    }
    const std::uint32_t shape = *index.fileNamed("CShape.cls");
    // Attribute Area.VB_UserMemId = 0 stands inside the Get, between its header and its
    // statements, where names are otherwise resolved.
    for (const index::Reference& r : index.files()[shape].references) EXPECT_NE(r.line, 9u) << "Attribute line";
}

// A handler's name carries two links when the project declares the event: one to the variable or
// control before the underscore, one to the event after it. TargetOf gives a single target for a
// word, so both are read from the references.
TEST(ResolutionTest, AnEventHandlerLinksTheProjectsOwnEvent) {
    const index::SymbolIndex index = IndexOf(kProject, {"Project1"});
    const std::uint32_t form = *index.fileNamed("frmMain.frm");
    std::vector<std::string> targets;
    for (const index::Reference& r : index.files()[form].references)
        if (r.line == 21 || r.line == 24) targets.push_back(Described(index, r.target()));
    EXPECT_EQ(targets, (std::vector<std::string>{"frmMain.mShape", "CShape.Moved", "frmMain.Dial1", "ctlDial.Turned"}));
}

// Both branches of the #If are read, so A holds two Declares of Beep. They must count as one name,
// though their libraries and return types differ: two rival candidates would leave the call in B
// unresolved.
TEST(ResolutionTest, ADeclareInBothBranchesOfAnIfIsOneName) {
    const index::SymbolIndex index =
        IndexOf({{"A.bas", {"Attribute VB_Name = \"A\"", "#If Win32 Then", "Declare Function Beep Lib \"k32\" () As Long",
                            "#Else", "Declare Function Beep Lib \"k16\" () As Integer", "#End If"}},
                 {"B.bas", {"Attribute VB_Name = \"B\"", "Sub Main()", "    Beep", "End Sub"}}});
    const std::vector<std::string_view> lines = {"", "", "    Beep"};
    EXPECT_EQ(TargetOf(index, "B.bas", 3, lines, "Beep"), "A.Beep");
}

TEST(ResolutionTest, AVariableNamedLikeAKeywordIsDeclaredAndUsed) {
    const std::vector<std::string_view> lines = {"Attribute VB_Name = \"M\"", "Sub Go()",
                                                 "    Dim line As String, total As Long", "    total = Len(line)",
                                                 "    Line Input #1, line", "End Sub"};
    const index::SymbolIndex index = IndexOf({{"M.bas", lines}});
    EXPECT_EQ(TargetOf(index, "M.bas", 4, lines, "total"), "M.total");
    EXPECT_EQ(TargetOf(index, "M.bas", 4, lines, "line"), "M.line");
    // This lookup and the next differ only in the case of the word, so they rely on TargetOf
    // matching the spelling exactly: Line stands at column 5, line at column 20.
    EXPECT_EQ(TargetOf(index, "M.bas", 5, lines, "Line"), "");
    EXPECT_EQ(TargetOf(index, "M.bas", 5, lines, "line"), "M.line");
}

TEST(ResolutionTest, RolesTellAValueSetAndAHandlersHeaderFromACall) {
    const std::vector<std::string_view> lines = {"Attribute VB_Name = \"M\"", "Function Fact(ByVal n As Long) As Long",
                                                 "    If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)",
                                                 "    Fact = Fact", "End Function"};
    const index::SymbolIndex index = IndexOf({{"M.bas", lines}});
    std::vector<index::ReferenceRole> roles;
    for (const index::Reference& r : index.files()[0].references)
        if (index.symbol(r.target()).name == "Fact") roles.push_back(r.role);
    using index::ReferenceRole;
    EXPECT_EQ(roles, (std::vector<ReferenceRole>{ReferenceRole::Value, ReferenceRole::Value, ReferenceRole::Use,
                                                 ReferenceRole::Value, ReferenceRole::Use}));
    const index::SymbolIndex project = IndexOf(kProject, {"Project1"});
    for (const index::Reference& r : project.files()[*project.fileNamed("frmMain.frm")].references)
        if (r.line == 18) {
            EXPECT_EQ(r.role, ReferenceRole::Handler);
        }
}

// A and B each declare a public Go, so the bare name must stay unresolved rather than go to
// whichever file comes first. The qualifier in A.Go settles it.
TEST(ResolutionTest, AProjectNameSeenTwiceIsLeftUnresolved) {
    const index::SymbolIndex index = IndexOf({{"A.bas", {"Attribute VB_Name = \"A\"", "Public Sub Go()", "End Sub"}},
                                              {"B.bas", {"Attribute VB_Name = \"B\"", "Public Sub Go()", "End Sub"}},
                                              {"C.bas", {"Attribute VB_Name = \"C\"", "Sub Main()", "    Go: A.Go", "End Sub"}}});
    const std::vector<std::string_view> lines = {"", "", "    Go: A.Go"};
    EXPECT_EQ(TargetOf(index, "C.bas", 3, lines, "Go", 0), "");
    EXPECT_EQ(TargetOf(index, "C.bas", 3, lines, "Go", 1), "A.Go");
}

}  // namespace
}  // namespace quillbox::testing
