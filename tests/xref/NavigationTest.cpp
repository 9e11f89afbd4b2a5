// Go to definition (F12, Ctrl+click), back (Alt+Left) and the uses of a name (Shift+F12),
// as the symbol index resolves the name under the cursor.
#include "shell/ShellFixture.h"
#include "support/PlacesRows.h"

#include "shell/CodePane.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QComboBox>
#include <QDialog>
#include <QTreeWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

namespace quillbox::testing {
namespace {

constexpr const char* kA =
    "Attribute VB_Name = \"A\"\r\n"
    "Public Const LIMIT = 3\r\n"
    "Sub Main()\r\n"
    "    Dim shape As CShape\r\n"
    "    ' Count the LIMIT\r\n"
    "    Count LIMIT\r\n"
    "    shape.Area = Area + 1\r\n"
    "    s = \"Count\": Count 2\r\n"
    "End Sub\r\n"
    "Sub Count(n)\r\n"
    "End Sub\r\n";

// CShape has an Area too, so a bare Area in A and shape.Area must lead to different files.
constexpr const char* kB =
    "Attribute VB_Name = \"B\"\r\n"
    "Public Function Area() As Long\r\n"
    "End Function\r\n";

// Its local Count hides A's.
constexpr const char* kC =
    "Attribute VB_Name = \"C\"\r\n"
    "Sub Tally()\r\n"
    "    Dim Count As Long\r\n"
    "    Count = 1: A.Count 1\r\n"
    "End Sub\r\n";

// Get stands before Let, and going to Area lands on the Get even from an assignment to shape.Area.
constexpr const char* kShape =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1\r\n"
    "END\r\n"
    "Attribute VB_Name = \"CShape\"\r\n"
    "Private mArea As Long\r\n"
    "Public Property Get Area() As Long\r\n"
    "    Area = mArea\r\n"
    "End Property\r\n"
    "Public Property Let Area(ByVal value As Long)\r\n"
    "    mArea = value\r\n"
    "End Property\r\n";

constexpr const char* kForm =
    "VERSION 5.00\r\n"
    "Begin VB.Form frmMain\r\n"
    "   Caption = \"Main\"\r\n"
    "   Begin VB.TextBox txtName\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmMain\"\r\n"
    "Private Sub Form_Load()\r\n"
    "    txtName.Text = \"\": Count 3\r\n"
    "End Sub\r\n";

// A line with a non-ASCII name before the names the cursor goes to, in three code pages.
std::string Accented(const std::string& module, const std::string& letter) {
    // The letter is one character in its own code page but one byte in W.bas and two in U.bas and
    // J.bas, so byte and character columns part after it.
    return "Attribute VB_Name = \"" + module + "\"\r\nSub Accents()\r\n    pr" + letter + "nom = 1: Count LIMIT\r\nEnd Sub\r\n";
}

// Starts the shell on a project of eight files with A's Main shown. Tests place the cursor with
// cursorOn, run a menu action with press and read the result through where, note and listed, which
// look at the window as it is at that moment.
class Navigation : public ShellFixture {
protected:
    void SetUp() override {
        folder.write("A.bas", kA);
        folder.write("B.bas", kB);
        folder.write("C.bas", kC);
        folder.write("CShape.cls", kShape);
        folder.write("Forms/F.frm", kForm);
        folder.write("W.bas", Accented("W", "\xE9"));      // Windows-1252
        folder.write("U.bas", Accented("U", "\xC3\xA9"));  // UTF-8
        folder.write("J.bas", Accented("J", "\x83\x65"));  // Shift_JIS
        start();
        openThroughDialog(folder.write("P.vbp", projectFile()));
        showProcedure("1: A.bas", "Main");
    }
    // The order of these entries gives the numbers in the window captions: A.bas is 1, CShape.cls
    // 4, J.bas 8.
    static std::string projectFile() {
        return "Module=A; A.bas\r\nModule=B; B.bas\r\nModule=C; C.bas\r\nClass=CShape; CShape.cls\r\nForm=Forms\\F.frm\r\n"
               "Module=W; W.bas\r\nModule=U; U.bas\r\nModule=J; J.bas\r\n";
    }
    // A caption that matches no window leaves the active one as it was.
    void activate(const QString& caption) {
        for (shell::SourceWindow* source : window->sourceWindows().windows())
            if (source->windowTitle() == caption) window->mdiArea().setActiveSubWindow(source);
    }
    // Chooses a section from whichever list names it, as the user would.
    void showProcedure(const QString& caption, const QString& name) {
        activate(caption);
        for (const char* listName : {"Combo1", "Combo2"}) {
            auto* list = find<QComboBox>(listName);
            const int index = list->findText(name);
            if (index < 0) continue;
            list->setCurrentIndex(index);
            // QComboBox sends activated only for a choice made by the user, not for
            // setCurrentIndex, so the signal is sent by hand.
            emit list->activated(index);
            return;
        }
        // FAIL returns from this helper only; the test that called it goes on.
        FAIL() << name.toStdString();
    }
    // Looks the active window up on every call, so after a jump the same call gives the pane of
    // the target.
    QPlainTextEdit& pane() const { return window->sourceWindows().active()->text(); }
    // Puts the cursor `into` characters into the nth occurrence (from 0) of text on the line.
    void cursorOn(int line, const QString& text, int nth = 0, int into = 1) {
        QTextCursor cursor(pane().document()->findBlockByNumber(line));
        const QString shown = cursor.block().text();
        qsizetype at = shown.indexOf(text);
        for (int i = 0; i < nth; ++i) at = shown.indexOf(text, at + 1);
        ASSERT_GE(at, 0) << text.toStdString();
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, static_cast<int>(at) + into);
        pane().setTextCursor(cursor);
    }
    // Triggers the action and not its key, so the shortcuts are checked apart from what the
    // actions do.
    void press(const char* name) { action(name)->trigger(); }
    // The window, the first line of its pane, the cursor's line and the name selected.
    QString where() const {
        // After a jump to Count this reads 1: A.bas Sub Count(n) @0 [Count]. The first line of the
        // pane tells which section is shown, which the window's title alone would not.
        return window->sourceWindows().active()->windowTitle() + " " + pane().document()->firstBlock().text() + " @" +
               QString::number(pane().textCursor().blockNumber()) + " [" + pane().textCursor().selectedText() + "]";
    }
    QString note() const { return window->statusBar()->currentMessage(); }
    // A dialog that exists but is hidden counts as none, so null means that no list is on screen.
    QTreeWidget* places() const {
        auto* dialog = window->findChild<QDialog*>("frmPlaces");
        return dialog && dialog->isVisible() ? dialog->findChild<QTreeWidget*>("List1") : nullptr;
    }
    QStringList listed() const { return places() ? PlacesRows(*places()) : QStringList(); }
};

TEST_F(Navigation, F12OpensTheDeclarationWithItsNameSelectedAndAltLeftComesBack) {
    EXPECT_EQ(action("mnuGoToDefinition")->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(action("mnuGoBack")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    cursorOn(3, "Count");
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @0 [Count]");
    // The section list must follow the jump, not only the pane.
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Count");

    press("mnuGoBack");
    EXPECT_EQ(where(), "1: A.bas Sub Main() @3 []");
    cursorOn(3, "LIMIT", 0, 5);  // just after the name
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "1: A.bas Public Const LIMIT = 3 @0 [LIMIT]");
}

TEST_F(Navigation, TheTargetComesInFrontAndTheProjectWindowStepsOffIt) {
    window->resize(900, 700);
    QWidget& projectWindow = window->projectWindow();
    const QRect shown(pane().viewport()->mapToGlobal(QPoint(0, 0)), pane().viewport()->size());
    // The jump shows the target on the pane's first line, so the project window is laid there to
    // be in the way.
    projectWindow.move(shown.topLeft() + QPoint(40, -10));  // over the pane's first lines
    projectWindow.activateWindow();
    // The project window has to be the active one first, or finding the main window active after
    // the jump would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&projectWindow));
    cursorOn(3, "Count");
    press("mnuGoToDefinition");
    ASSERT_EQ(where(), "1: A.bas Sub Count(n) @0 [Count]");
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // cursorRect is in the viewport's coordinates and frameGeometry in the screen's, so the line
    // is mapped to the screen, and widened to the whole pane, before the two are compared.
    const QRect cursor = pane().cursorRect();
    const QRect line(pane().viewport()->mapToGlobal(QPoint(0, cursor.top())), QSize(shown.width(), cursor.height()));
    EXPECT_TRUE(projectWindow.isVisible());
    EXPECT_FALSE(projectWindow.frameGeometry().intersects(line));
}

TEST_F(Navigation, F12OnATypedMemberOpensTheClassPropertyNotTheNamesake) {
    cursorOn(4, "Area");
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "4: CShape.cls Public Property Get Area() As Long @0 [Area]");
    // Going back comes first because cursorOn works on the active pane, which is CShape's after
    // the jump.
    press("mnuGoBack");
    cursorOn(4, "Area", 1);
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "2: B.bas Public Function Area() As Long @0 [Area]");
}

TEST_F(Navigation, NamesInCommentsStringsAndBuiltInMembersGoNowhere) {
    const struct {
        int line;
        const char* word;
    } quiet[] = {{2, "LIMIT"}, {5, "Count"}};  // in a comment, in a string
    // For a word in a comment or a string the status bar stays empty. A name in code that cannot
    // be resolved is reported there instead, as Text is further down.
    for (const auto& q : quiet) {
        cursorOn(q.line, q.word);
        const QString before = where();
        press("mnuGoToDefinition");
        press("mnuListUses");
        EXPECT_EQ(where(), before) << q.word;
        EXPECT_EQ(places(), nullptr) << q.word;
        EXPECT_EQ(note(), "") << q.word;
    }

    showProcedure("5: Forms\\F.frm", "Sub Form_Load");
    cursorOn(1, "Text");  // a member of VB.TextBox
    const QString inForm = where();
    press("mnuGoToDefinition");
    EXPECT_EQ(note(), "No definition of Text found");
    press("mnuListUses");
    EXPECT_EQ(note(), "No use of Text found");
    EXPECT_EQ(places(), nullptr);
    EXPECT_EQ(where(), inForm);
    cursorOn(1, "txtName");  // declared where no section shows it
    press("mnuGoToDefinition");
    EXPECT_EQ(note(), "txtName is declared in Forms\\F.frm, line 4, outside its code");
}

// What is typed in a pane goes nowhere else: the index's columns no longer fit the line.
TEST_F(Navigation, ALineEditedInThePaneResolvesNothing) {
    QTextCursor start(pane().document()->findBlockByNumber(3));
    start.insertText("x = 1: ");
    cursorOn(3, "Count");
    press("mnuGoToDefinition");
    EXPECT_EQ(note(), "No definition of Count found");
    cursorOn(4, "Area");  // the lines not edited still resolve
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "4: CShape.cls Public Property Get Area() As Long @0 [Area]");
}

TEST_F(Navigation, CtrlClickGoesToTheDefinitionOfTheNameClicked) {
    cursorOn(3, "Count");
    const QRect at = pane().cursorRect();
    // The cursor is taken away from Count, so the jump can only come from the place clicked.
    pane().moveCursor(QTextCursor::Start);
    QTest::mouseClick(pane().viewport(), Qt::LeftButton, Qt::ControlModifier, at.center());
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @0 [Count]");
}

TEST_F(Navigation, ShiftF12ListsOnlyTheResolvedUsesAndOpensEach) {
    EXPECT_EQ(action("mnuListUses")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
    cursorOn(3, "Count");
    press("mnuListUses");
    ASSERT_NE(places(), nullptr);
    EXPECT_EQ(places()->parentWidget()->windowTitle(), "Uses of Count");
    // Not the comment, the string or C's local Count; files relative to the project's
    // folder, sections without their header words.
    EXPECT_EQ(listed(), (QStringList{"A.bas\tMain\t6", "A.bas\tMain\t8", "C.bas\tTally\t4",
                                     "Forms/F.frm\tForm_Load\t9", "W.bas\tAccents\t3",
                                     "U.bas\tAccents\t3", "J.bas\tAccents\t3"}));
    // The list takes the keyboard: Down and Enter open the next use.
    ASSERT_TRUE(QTest::qWaitForWindowActive(places()->window()));
    places()->setFocus();
    QTest::keyClick(places(), Qt::Key_Down);
    QTest::keyClick(places(), Qt::Key_Return);
    EXPECT_EQ(where(), "1: A.bas Sub Main() @5 [Count]");
    emit places()->itemActivated(places()->topLevelItem(2), 0);
    EXPECT_EQ(where(), "3: C.bas Sub Tally() @2 [Count]");
    // The line is four blanks and then Count = 1: A.Count 1. The local Count starts at column 4
    // and the one after A. at 17, so this tells the two apart where the selected text cannot.
    EXPECT_EQ(pane().textCursor().selectionStart() - pane().textCursor().block().position(), 17);
}

TEST_F(Navigation, AFileWindowShowingItsFirstSectionNavigatesToo) {
    activate("3: C.bas");
    // No section has been chosen yet, so the list has no current entry although the pane already
    // shows Tally. Going to a definition must work from this state, and going back must find it
    // again.
    ASSERT_EQ(find<QComboBox>("Combo1")->currentIndex(), -1);
    cursorOn(2, "Count", 1);
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @0 [Count]");
    press("mnuGoBack");
    EXPECT_EQ(where(), "3: C.bas Sub Tally() @2 []");
}

// The cursor just before LIMIT: a column counted in characters instead of bytes would
// stand on the blank after Count, which Count's use covers.
TEST_F(Navigation, ANonAsciiNameBeforeTheCursorLeavesItsColumnRight) {
    // U.bas runs under the Windows-1252 setting too: its UTF-8 bytes must still be read as one
    // letter and not as two characters.
    const struct {
        const char* caption;
        const char* encoding;
    } cases[] = {{"6: W.bas", "Windows-1252"}, {"7: U.bas", "Windows-1252"}, {"8: J.bas", "Shift_JIS"}};
    for (const auto& c : cases) {
        action(("mnuEncoding_" + std::string(c.encoding)).c_str())->trigger();
        showProcedure(c.caption, "Accents");
        ASSERT_TRUE(pane().document()->findBlockByNumber(1).text().contains("nom = 1")) << c.caption;
        // Four blanks, pr and one letter put nom at 7; a letter taken for two characters would put
        // it at 8.
        EXPECT_EQ(pane().document()->findBlockByNumber(1).text().indexOf("nom"), 7) << c.caption;
        // Counted from 0, LIMIT starts at character 22 of the line. In U.bas and J.bas that is
        // byte 23, and byte 22 is the blank before it.
        cursorOn(1, "LIMIT", 0, 0);
        press("mnuGoToDefinition");
        EXPECT_EQ(where(), "1: A.bas Public Const LIMIT = 3 @0 [LIMIT]") << c.caption;
    }
}

TEST_F(Navigation, TheIndexIsMadeAgainAfterALoad) {
    cursorOn(3, "Count");
    press("mnuGoToDefinition");
    ASSERT_EQ(where(), "1: A.bas Sub Count(n) @0 [Count]");
    std::string moved = kA;
    moved.insert(moved.find("Sub Count"), "Sub Before()\r\nEnd Sub\r\n");
    folder.write("A.bas", moved);
    // The answer is queued beforehand, since the question comes up while the project is being
    // opened.
    dialogs.answerNext(host::Answer::Yes);  // "Close the current file(s)?"
    openThroughDialog((folder.path() / "P.vbp").string());
    showProcedure("1: A.bas", "Main");
    press("mnuGoBack");  // the places of the project closed are gone
    EXPECT_EQ(where(), "1: A.bas Sub Main() @0 []");
    cursorOn(3, "Count");
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @0 [Count]");
    EXPECT_EQ(window->sourceWindows().active()->pane().shownLineNumber(0), 12);
}

// A group's projects, opened together.
class GroupNavigation : public Navigation {
protected:
    // Replaces the setup of Navigation, so neither its eight files nor its project are there; each
    // test opens its own group once the shell has started.
    void SetUp() override { start(); }
    void openGroup(const char* name) { openThroughDialog(std::string(QUILLBOX_FIXTURES_DIR) + "/" + name); }
    // The file window numbered k in its caption.
    shell::SourceWindow* sourceWindow(int k) const { return window->sourceWindows().windows()[static_cast<std::size_t>(k - 1)]; }
};

TEST_F(GroupNavigation, F12GoesIntoTheReferencedProjectsClass) {
    openGroup("group/Shop.vbg");
    showProcedure("1: Main.bas", "Main");
    cursorOn(2, "Discount");
    press("mnuGoToDefinition");
    EXPECT_EQ(where(), "3: Pricing.cls Public Function Discount(ByVal amount As Currency) As Currency @0 [Discount]");
}

// A name both projects declare leads each project to its own.
TEST_F(GroupNavigation, F12KeepsEachProjectToItsOwnName) {
    openGroup("twins/Twins.vbg");
    for (int k : {1, 2}) {
        window->mdiArea().setActiveSubWindow(sourceWindow(k));
        showProcedure(sourceWindow(k)->windowTitle(), "Main");
        cursorOn(1, "Init");
        press("mnuGoToDefinition");
        // Both projects have an Init, so the selected text would be the same for either; the
        // window tells whose was found.
        EXPECT_EQ(window->sourceWindows().active(), sourceWindow(k)) << k;
        EXPECT_EQ(pane().textCursor().selectedText(), "Init");
    }
}

}  // namespace
}  // namespace quillbox::testing
