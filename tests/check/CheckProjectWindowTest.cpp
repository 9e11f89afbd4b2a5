// Project > "Check project" in the main window.
#include "check/CheckFixture.h"
#include "shell/ShellFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>

namespace quillbox::testing {
namespace {

class CheckProjectWindow : public ShellFixture {};

TEST_F(CheckProjectWindow, ShowsTheFindingsOfTheOpenProjectInAReportScreen) {
    start();
    // The menu entry follows the open project: disabled at the start, enabled once a project is
    // open, and disabled again after closing.
    EXPECT_FALSE(action("mnuCheckProject")->isEnabled()) << "nothing is open";
    const std::string path = WriteProjectWithEveryFinding(folder);
    openThroughDialog(path);
    ASSERT_TRUE(action("mnuCheckProject")->isEnabled());
    EXPECT_EQ(find<QMenu>("mnuProjectMenu")->title(), "&Project");
    EXPECT_EQ(action("mnuCheckProject")->text(), "Check project");

    action("mnuCheckProject")->trigger();
    EXPECT_EQ(window->findChild<QMdiArea*>()->activeSubWindow()->windowTitle().toStdString(), "Check project - " + path);
    // The report starts with the project's path and a blank line, then gives each finding's text
    // without its line number or the word note. The total of 10 is the length of EveryFinding, so
    // the finding about letter case is counted too.
    QString expected = QString::fromStdString("Check of " + path + "\n\n");
    for (const ExpectedFinding& finding : EveryFinding()) expected += QString::fromStdString(finding.text) + "\n";
    EXPECT_EQ(activeText(), expected + "\n10 findings\n");

    action("MenuSluitMDI")->trigger();
    EXPECT_FALSE(action("mnuCheckProject")->isEnabled()) << "the project is closed";
}

TEST_F(CheckProjectWindow, ACleanProjectSaysSoAndASingleSourceIsNoProject) {
    start();
    openThroughDialog(WriteCleanProject(folder));
    action("mnuCheckProject")->trigger();
    // Only the end is compared, because the heading before it holds the path of the temporary
    // folder.
    EXPECT_TRUE(activeText().endsWith("\n\nNothing found: VB loads the project as it stands.\n")) << activeText().toStdString();

    // The clean project is closed first, so that the state seen below comes from the single source
    // file: a .bas opened alone has no project file to check.
    action("MenuSluitMDI")->trigger();
    openThroughDialog(folder.write("Only.bas", "Attribute VB_Name = \"Only\"\r\nSub A()\r\nEnd Sub\r\n"));
    EXPECT_FALSE(action("mnuCheckProject")->isEnabled());
}

}  // namespace
}  // namespace quillbox::testing
