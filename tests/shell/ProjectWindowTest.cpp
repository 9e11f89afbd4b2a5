/*
 * Drives the project window as a user would, with clicks, keys and menu actions, against a
 * three-file project opened through the main window. Selecting a row fills the section lists in
 * Combo1 and Combo2 and activates the matching source window, and the tests read the result back
 * from the main window. Report entries take a different path: they pick windows by a part of the
 * caption. The remaining tests cover printing, hiding, ownership and layout.
 */
#include "shell/ProjectWindow.h"

#include "host/qtkit/WindowOwner.h"
#include "shell/ShellFixture.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace quillbox::testing {
namespace {

// Every test starts with rows 0, 1 and 2 standing for Form1.frm, Module1.bas and Class1.cls.
// Captions count from one, so row 2 belongs to "3: Class1.cls".
class ProjectWindowTest : public ShellFixture {
protected:
    void SetUp() override {
        start();
        openThroughDialog(writeThreeFileProject());
    }
    shell::ProjectWindow& projectWindow() const { return window->projectWindow(); }
    QListWidget& list() const { return projectWindow().list(); }
};

TEST_F(ProjectWindowTest, SelectingAFileListsItsSectionsAndBringsItsWindowToTheFront) {
    list().setCurrentRow(2);
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "(class declarations)", "Rename"}));
    EXPECT_TRUE(items("Combo2").isEmpty());
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "3: Class1.cls");
    EXPECT_EQ(activeText(), "Private mName As String\n");  // its declarations
    // Each entry carries its row number.
    const QComboBox* procs = find<QComboBox>("Combo1");
    EXPECT_EQ(project.procedures.row(procs->itemData(2).toInt()).name, "Rename");

    // Clicking the selected item again runs the selection once more.
    window->sourceWindows().windows()[0]->showMinimized();
    list().setCurrentRow(0);
    // Another window goes in front while row 0 has just been made current. The click then changes
    // no row, so a handler that listens to row changes alone would miss it.
    window->mdiArea().setActiveSubWindow(window->sourceWindows().windows()[1]);
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(0)).center());
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Form1.frm");
    EXPECT_FALSE(window->sourceWindows().windows()[0]->isMinimized());
}

TEST_F(ProjectWindowTest, TheListKeepsTheKeysForArrowsAndLettersAndEnterOpensTheFile) {
    window->activateWindow();
    // A widget has the keyboard focus only in an active window, so the focus checks below would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    action("mnuProject")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return list().hasFocus(); }));

    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(1)).center());
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "2: Module1.bas");
    QTest::qWait(20);  // any activation the click caused has come
    EXPECT_TRUE(list().hasFocus());
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(list().currentRow(), 2);
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "3: Class1.cls");
    // Qt joins keys typed in quick succession into one search text, and the search wraps round
    // from row 2 to Form1.frm at row 0.
    QTest::keyClicks(&list(), "Fo");  // the next item beginning with what was typed
    EXPECT_EQ(list().currentRow(), 0);
    // Letters that had reached a source pane would have changed its document.
    for (shell::SourceWindow* source : window->sourceWindows().windows())
        EXPECT_FALSE(source->text().document()->isModified()) << source->windowTitle().toStdString();

    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->sourceWindows().active()->text().hasFocus(); }));
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Form1.frm");
}

TEST_F(ProjectWindowTest, AReportItemBringsEveryReportWindowToTheFrontTheLastOnTop) {
    shell::SourceWindow& first = window->sourceWindows().addWindow("/reports/Three.OPT");
    shell::SourceWindow& second = window->sourceWindows().addWindow("/reports/Again.OPT");
    window->sourceWindows().addWindow("/reports/Three.XRF");
    first.showMinimized();
    // The two entries land on rows 3 and 4, after the files. Both name ".OPT", so either one
    // raises both matching windows, and the one created last, Again.OPT, ends on top. Three.XRF
    // was added after them but does not match.
    projectWindow().addReportScreen("CodeCounsel screen", ".OPT");
    projectWindow().addReportScreen("CodeCounsel screen", ".OPT");
    list().setCurrentRow(4);
    EXPECT_FALSE(first.isMinimized());
    EXPECT_EQ(window->sourceWindows().active(), &second);
    list().setCurrentRow(3);
    EXPECT_EQ(window->sourceWindows().active(), &second);
}

TEST_F(ProjectWindowTest, PrintCodeAsksForPrintingOnlyWithASelection) {
    QPushButton* printCode = projectWindow().findChild<QPushButton*>("Command2");
    ASSERT_NE(printCode, nullptr);
    EXPECT_EQ(printCode->text(), "Print Code");
    int requests = 0;
    QObject::connect(&projectWindow(), &shell::ProjectWindow::printCodeRequested, [&] { ++requests; });
    printCode->click();
    EXPECT_EQ(requests, 1);

    // clearSelection() leaves the current row in place, so that is reset too and the button finds
    // neither.
    list().clearSelection();
    list().setCurrentRow(-1);
    printCode->click();
    EXPECT_EQ(requests, 1);
}

TEST_F(ProjectWindowTest, ClosingOnlyHidesItAndViewCodeReleasesTheOwner) {
    EXPECT_EQ(host::OwnerOf(projectWindow()), window.get());
    projectWindow().findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(host::OwnerOf(projectWindow()), nullptr);

    projectWindow().close();
    EXPECT_FALSE(projectWindow().isVisible());
    // Showing the window again also restores the owner that Command1 took away.
    action("mnuProject")->trigger();
    EXPECT_TRUE(projectWindow().isVisible());
    EXPECT_EQ(list().count(), 3);
    EXPECT_EQ(host::OwnerOf(projectWindow()), window.get());
}

TEST_F(ProjectWindowTest, TheListFillsTheWindowAboveTheButtonStrip) {
    projectWindow().resize(300, 400);
    const QWidget* strip = projectWindow().findChild<QWidget*>("Picture1");
    // The list reaches 3 pixels further than the space the strip leaves: a strip 40 pixels high
    // would give a list of 363.
    EXPECT_EQ(list().geometry(), QRect(0, 0, 300, 400 - strip->height() + 3));
}

}  // namespace
}  // namespace quillbox::testing
