// "&Find...", the find window and the "Found text" window.
#include "find/FindCommand.h"
#include "host/qtkit/WindowOwner.h"
#include "shell/ClientArea.h"
#include "shell/CodePane.h"
#include "shell/SyntaxHighlighter.h"
#include "host/qtkit/CodeEncoding.h"
#include "host/testing/MemoryClipboard.h"
#include "host/testing/ScriptedDialogs.h"
#include "shell/ShellFixture.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "support/PaneText.h"
#include "support/PlacesRows.h"
#include "support/ToolFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFontInfo>
#include <QHeaderView>
#include <QTextLayout>
#include <QTreeWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTest>

namespace quillbox::testing {
namespace {

// n lines of filler code.
std::string Filler(int n) {
    // Holds none of the texts the tests search for, so it moves line numbers without adding hits.
    std::string lines;
    for (int i = 0; i < n; ++i) lines += "    z = 0\r\n";
    return lines;
}

const std::string kModuleA = "Attribute VB_Name = \"A\"\r\nDim Counter As Long\r\n"
                             "Sub Shared()\r\n    x = foo + 1\r\n    y = Foo\r\nEnd Sub\r\n"
                             "Sub Deep()\r\n" + Filler(39) + "    DeepMark\r\n" + Filler(20) + "End Sub\r\n"
                             "Sub Shallow()\r\n" + Filler(9) + "    ShallowMark\r\n" + Filler(20) + "End Sub\r\n";
const std::string kModuleB = "Attribute VB_Name = \"B\"\r\nSub Shared()\r\n    dim local\r\n    local = foo\r\nEnd Sub\r\n";

// The find window and the found-text window over a project of two modules, under the
// fixture's main window.
template <typename Fixture>
class FindWindows : public Fixture {
protected:
    std::string writeProject() {
        this->folder.write("A.bas", kModuleA);
        this->folder.write("B.bas", kModuleB);
        return this->folder.write("Two.vbp", "Module=A; A.bas\r\nModule=B; B.bas\r\n");
    }
    void trigger(const char* item) { this->mainWidget().template findChild<QAction*>(item)->trigger(); }
    QWidget* findWindow() { return this->mainWidget().template findChild<QWidget*>("frmFind"); }
    template <typename T>
    T* inFind(const char* name) {
        T* found = findWindow()->template findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void search(const QString& text, bool exact) {
        trigger("MenuVind");
        inFind<QLineEdit>("Text1")->setText(text);
        inFind<QCheckBox>("chkCase")->setChecked(exact);
        QTest::mouseClick(inFind<QPushButton>("cmdFind"), Qt::LeftButton);
    }
    // The file and procedure of each hit; its line is told apart (lines()).
    QStringList hits() {
        QStringList texts;
        for (const QString& row : PlacesRows(*inFind<QTreeWidget>("List1"))) texts << row.section('\t', 0, 1);
        return texts;
    }
    QStringList lines() {
        QStringList texts;
        for (const QString& row : PlacesRows(*inFind<QTreeWidget>("List1"))) texts << row.section('\t', 2);
        return texts;
    }
    void doubleClickHit(int index) {
        auto* list = inFind<QTreeWidget>("List1");
        const QPoint at = list->visualItemRect(list->topLevelItem(index)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // the first click of the two
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QWidget* foundText() { return this->mainWidget().template findChild<QWidget*>("Form6"); }
    QPlainTextEdit& foundPane() { return *foundText()->template findChild<QPlainTextEdit*>("Text1"); }
    void pressCancel() {
        QTest::mouseClick(inFind<QPushButton>("cmdcancel"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The command alone on the fake doorway: the project read, one source window showing code.
class Find : public FindWindows<ToolFixture> {
protected:
    Find() {
        new find::FindCommand(host, project, services);
        // The project is read before a search can list anything, and a source window is shown
        // because the menu item needs an active text pane.
        load(writeProject());
        pane = &showCode("1: A.bas", kModuleA).text();
    }
    void showSelected(const QString& text, int from, int to) { ShowSelected(*pane, text, from, to); }

    QPlainTextEdit* pane = nullptr;
};

// The command in the main window, with its windows and lists.
class FindInMainWindow : public FindWindows<ShellFixture> {
protected:
    void SetUp() override {
        start();
        openThroughDialog(writeProject());
    }
};

TEST_F(Find, HitsListTheFileAndNameOfEveryRowThatHoldsTheText) {
    struct Case {
        const char* text;
        bool exact;
        QStringList hits;
    };
    const QString declarations = "A.bas\t(declarations)";
    // "Dim Counter" and "dim local" both match when case is ignored, and the exact search drops
    // the first. Blanks around the text make no difference.
    for (const Case& c : {Case{"dim", false, {declarations, "B.bas\tShared"}},
                          Case{"   dim  ", false, {declarations, "B.bas\tShared"}},
                          Case{"dim", true, {"B.bas\tShared"}},
                          Case{"sub shared", false, {"A.bas\tShared", "B.bas\tShared"}},
                          Case{"Nowhere", false, {}}}) {
        search(c.text, c.exact);
        EXPECT_EQ(hits(), c.hits) << c.text << (c.exact ? " exact" : "");
        // A search without hits still reports its count, as 0.
        EXPECT_EQ(inFind<QLabel>("Label2")->text(), "Number of hits: " + QString::number(c.hits.size()));
    }
    EXPECT_TRUE(findWindow()->isVisible());
}

TEST_F(Find, ADoubleClickedHitShowsItsFirstOccurrenceIgnoringCase) {
    // The exact search picks this row for its "Foo", but the window then selects the first
    // occurrence in any letter case, the "foo" one line higher.
    search("  Foo ", true);
    ASSERT_EQ(hits(), QStringList{"A.bas\tShared"});
    doubleClickHit(0);
    ASSERT_NE(foundText(), nullptr);
    EXPECT_TRUE(foundText()->isVisible());
    EXPECT_EQ(foundText()->windowTitle(), "Module A.bas");
    const QTextCursor selection = foundPane().textCursor();
    EXPECT_EQ(selection.selectedText(), "foo");
    // The selection must be the first occurrence in the whole text, not merely one that reads the
    // same.
    EXPECT_EQ(foundPane().toPlainText().indexOf("foo"), selection.selectionStart());
    foundText()->findChild<QAction*>("mnuCopy")->trigger();  // its own Edit menu
    EXPECT_EQ(clipboard.text(), "foo");

    // Hiding keeps the text; the next hit replaces it.
    QTest::mouseClick(foundText()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(foundText()->isVisible());
    // The hit is in the other module, so both the title and the text have to change in the window
    // that was hidden.
    search("dim local", false);
    doubleClickHit(0);
    EXPECT_EQ(foundText()->windowTitle(), "Module B.bas");
    EXPECT_EQ(foundPane().textCursor().selectedText(), "dim local");
}

TEST_F(Find, AHitFarDownStands14LinesBelowTheTop) {
    for (const auto& [text, line, top] : {std::tuple{"DeepMark", 40, 26}, std::tuple{"ShallowMark", 10, 0}}) {
        search(text, false);
        doubleClickHit(0);
        EXPECT_EQ(foundPane().textCursor().blockNumber(), line) << text;
        EXPECT_EQ(foundPane().verticalScrollBar()->value(), top) << text;
        EXPECT_EQ(foundText()->focusWidget(), &foundPane());
    }
}

TEST_F(Find, HitsAreATableOfFileProcedureAndLineThatSortsByAClickedHeading) {
    auto* table = inFind<QTreeWidget>("List1");
    search("sub", false);
    const QTreeWidgetItem* headings = table->headerItem();
    EXPECT_EQ(QStringList({headings->text(0), headings->text(1), headings->text(2)}),
              (QStringList{"File", "Procedure", "Line"}));
    EXPECT_EQ(hits(), (QStringList{"A.bas\tShared", "A.bas\tDeep", "A.bas\tShallow", "B.bas\tShared"}));
    EXPECT_EQ(lines(), (QStringList{"3", "7", "69", "2"}));  // of the first occurrence, in its file
    const auto clickHeading = [&](int column) {
        QHeaderView* header = table->header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    clickHeading(2);
    EXPECT_EQ(lines(), (QStringList{"2", "3", "7", "69"}));  // as numbers
    clickHeading(2);
    EXPECT_EQ(lines(), (QStringList{"69", "7", "3", "2"}));
    // A sorted entry opens its own hit.
    doubleClickHit(0);
    EXPECT_EQ(foundText()->windowTitle(), "Module A.bas");
    EXPECT_TRUE(foundPane().toPlainText().startsWith("Sub Shallow()"));
}

// The hit's code coloured and numbered with its file's lines, the file named by its kind.
TEST(FoundText, ShowsTheHitColouredWithFileLinesFromTheLineStartUnderItsKindOfFile) {
    host::testing::MemoryClipboard clipboard;
    host::testing::ScriptedDialogs dialogs;
    const host::CodeEncoding encoding;
    QWidget main;
    find::FoundTextWindow found(encoding, clipboard, dialogs, &main);
    project::LineMap lines;
    for (std::uint32_t line = 12; line <= 14; ++line) lines.add(line);
    const std::string code = "Sub Wide()\r\n    x = 1" + std::string(300, ' ') + "' Mark\r\nEnd Sub\r\n";
    for (const auto& [file, title] : {std::pair{"F.frm", "Form F.frm"}, std::pair{"C.CLS", "Class C.CLS"},
                                      std::pair{"M.bas", "Module M.bas"}}) {
        found.showHit(file, code, lines, "mark");
        EXPECT_EQ(found.windowTitle(), title);
    }
    const auto& pane = static_cast<const shell::CodePane&>(found.text());
    EXPECT_EQ(pane.shownLineNumber(0), 12);
    EXPECT_EQ(pane.shownLineNumber(1), 13);
    EXPECT_FALSE(pane.gutter().isHidden());
    EXPECT_EQ(pane.textCursor().selectedText(), "Mark");
    EXPECT_EQ(pane.horizontalScrollBar()->value(), 0);
    const QTextBlock first = pane.document()->firstBlock();
    ASSERT_FALSE(first.layout()->formats().isEmpty());  // "Sub" in the keyword colour
    EXPECT_EQ(first.layout()->formats().front().format.foreground().color(), shell::SyntaxHighlighter::keywordColor());
    EXPECT_TRUE(QFontInfo(pane.font()).fixedPitch());
}

TEST_F(Find, TheSearchBoxTakesTheSelectionOrTheLastSearchAndExactIsKept) {
    // Offsets 4 to 10 cover "Picked".
    showSelected("Sub Picked()", 4, 10);
    trigger("MenuVind");
    EXPECT_EQ(inFind<QLineEdit>("Text1")->text(), "Picked");
    EXPECT_TRUE(inFind<QPushButton>("cmdFind")->isEnabled());
    inFind<QLineEdit>("Text1")->clear();
    EXPECT_FALSE(inFind<QPushButton>("cmdFind")->isEnabled());

    // This search is the one to be remembered; it must outlast the window, which is unloaded next.
    search("dim", true);
    pressCancel();
    EXPECT_EQ(findWindow(), nullptr);  // unloaded

    // With an empty selection the box falls back to the last search text.
    showSelected("Sub Picked()", 4, 4);
    trigger("MenuVind");
    ASSERT_NE(findWindow(), nullptr);
    EXPECT_EQ(inFind<QLineEdit>("Text1")->text(), "dim");
    EXPECT_TRUE(inFind<QCheckBox>("chkCase")->isChecked());
    // The reloaded window gets back the text and the check box but not the old results.
    EXPECT_TRUE(hits().isEmpty());
    EXPECT_TRUE(inFind<QLabel>("Label2")->text().isEmpty());
}

TEST_F(FindInMainWindow, BothWindowsFloatAboveTheMainWindowAndAChildWithoutTextIsIgnored) {
    search("dim", false);
    doubleClickHit(0);
    for (QWidget* tool : {findWindow(), foundText()}) {
        EXPECT_TRUE(tool->isWindow());
        EXPECT_EQ(host::OwnerOf(*tool), window.get());
    }
    // Unloads the find window, so that finding none at the end means the menu item did not load
    // it.
    pressCancel();

    // A child window with a bare widget and no text pane, made active so that the menu item has
    // nothing to search from.
    auto* noText = window->mdiArea().addSubWindow(new QWidget);
    noText->show();
    window->mdiArea().setActiveSubWindow(noText);
    action("MenuVind")->trigger();
    EXPECT_EQ(findWindow(), nullptr);
}

// The file of the active window and the line and text of its pane's selection.
struct Selected {
    QString file;
    int line;
    QString text;
    bool operator==(const Selected&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Selected& s) {
    return out << s.file.toStdString() << ":" << s.line << " \"" << s.text.toStdString() << "\"";
}

class FindAgain : public FindInMainWindow {
protected:
    Selected selected() {
        const shell::SourceWindow* active = window->sourceWindows().active();
        const QTextCursor cursor = active->text().textCursor();
        return {QString::fromStdString(active->caption()).section(' ', -1).section('/', -1),
                active->text().document()->findBlock(cursor.selectionStart()).blockNumber(), cursor.selectedText()};
    }
    QString note() { return window->statusBar()->currentMessage(); }
    QAction* next() { return action("mnuFindNext"); }
    QAction* previous() { return action("mnuFindPrevious"); }
};

TEST_F(FindAgain, F3AndShiftF3StepThroughThePlacesTheProjectSearchFoundOpeningTheirFiles) {
    EXPECT_EQ(next()->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(previous()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    search("foo ", false);
    pressCancel();
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"A.bas", 1, "foo"}));
    EXPECT_EQ(note(), "Found place 1 of 3");
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"A.bas", 2, "Foo"}));
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"B.bas", 2, "foo"}));
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Shared");
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"A.bas", 1, "foo"}));
    EXPECT_EQ(note(), "Search went on from the start (1 of 3)");
    previous()->trigger();
    EXPECT_EQ(selected(), (Selected{"B.bas", 2, "foo"}));
    EXPECT_EQ(note(), "Search went on from the end (3 of 3)");
    previous()->trigger();
    EXPECT_EQ(selected(), (Selected{"A.bas", 2, "Foo"}));

    // Exact finds only the places of that spelling; a new search starts over.
    search("Foo", true);
    pressCancel();
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"A.bas", 2, "Foo"}));
    EXPECT_EQ(note(), "Search went on from the start (1 of 1)");
}

TEST_F(FindAgain, WithNoPlaceFoundOrInAReportF3SearchesThePane) {
    window->clientArea().addReportScreen("/tmp/REPORT.OPT", "foo one\r\nnone\r\nFoo two\r\n");
    search("foo", false);
    pressCancel();
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"REPORT.OPT", 0, "foo"}));
    EXPECT_EQ(note(), "");
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"REPORT.OPT", 2, "Foo"}));
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"REPORT.OPT", 0, "foo"}));
    EXPECT_EQ(note(), "Search went on from the start");
    previous()->trigger();
    EXPECT_EQ(note(), "Search went on from the end");

    search("nowhere", false);
    pressCancel();
    next()->trigger();
    EXPECT_EQ(selected(), (Selected{"REPORT.OPT", 2, "Foo"}));
    EXPECT_EQ(note(), "\"nowhere\" not found");
}

}  // namespace
}  // namespace quillbox::testing
