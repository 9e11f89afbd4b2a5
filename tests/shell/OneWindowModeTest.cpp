// "Just one sourcecode window": every open uses the shared window only.
#include "shell/ShellFixture.h"

#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QListWidget>

namespace quillbox::testing {
namespace {

// Each test begins with the three-file project already open in one-window mode. The option is
// written before start(), so the main window comes up with it set.
class OneWindowMode : public ShellFixture {
protected:
    void SetUp() override {
        settings.write("Options", "No MDI", "1");
        start();
        openThroughDialog(writeThreeFileProject());
    }
};

TEST_F(OneWindowMode, TheSharedWindowShowsTheFirstFileUnderItsUpperCasedName) {
    EXPECT_EQ(captions(), QStringList{"Sourcecode FORM1.FRM"});
    // The count is of file windows only. The shared window is not one of them, so it is 0 although
    // a caption is showing.
    EXPECT_EQ(window->sourceWindows().count(), 0);
    // The rows carry "Form1.frm": the window lists its file's rows, whatever its caption says.
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "(declarations)", "Tally"}));
    EXPECT_EQ(items("Combo2"), (QStringList{"Sub Form_Load", "Sub Command1_Click"}));
    EXPECT_TRUE(sharedText().startsWith("Option Explicit\nDim mCount As Integer"));  // its declarations
    EXPECT_EQ(window->projectWindow().itemCount(), 3);
}

TEST_F(OneWindowMode, SelectingAProjectFileRelabelsTheSharedWindow) {
    // Changing the current row is enough, without a click or activation. Rows count from 0, so
    // this is Module1.bas.
    window->projectWindow().list().setCurrentRow(1);
    EXPECT_EQ(captions(), QStringList{"Sourcecode MODULE1.BAS"});
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "(declarations)", "Twice"}));
    EXPECT_EQ(sharedText(), "Global gTotal As Long\n");
}

TEST_F(OneWindowMode, ClosingTheWindowMinimisesItAndCloseWindowsReallyClosesIt) {
    // The pointer is kept to show that the same window survives its own close(). The assertion
    // comes before the next use of it, which would otherwise touch a window that is gone.
    shell::SourceWindow* shared = window->sourceWindows().sharedIfOpen();
    shared->close();
    ASSERT_EQ(window->sourceWindows().sharedIfOpen(), shared);
    EXPECT_TRUE(shared->isMinimized());

    // Taken before closing, for the comparison below.
    const project::RowNumber rows = project.procedures.rowCount();
    action("MenuSluitMDI")->trigger();
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(window->windowTitle(), "QuillBox");
    EXPECT_FALSE(action("MenuSluitMDI")->isEnabled());
    EXPECT_FALSE(window->projectWindow().isVisible());
    // The rows lose their file names and names; their code and the row count stay.
    EXPECT_EQ(project.procedures.rowCount(), rows);
    // Rows of the procedure table are numbered from 1, unlike those of the project window's list.
    EXPECT_TRUE(project.procedures.row(2).fileName.empty());
    EXPECT_FALSE(project.procedures.row(2).code.empty());
}

TEST_F(OneWindowMode, WithTheOptionTurnedOffTheNextOpenShowsOnlyTheFilesWindows) {
    // Starts from the options in force and changes one field, so that applying them leaves the
    // others as they were.
    shell::Options options = window->settingValues().options();
    options.oneWindow = false;
    window->settingValues().applyOptions(options);
    openThroughDialog(writeThreeFileProject());
    // The shared window no longer has a caption among these, yet its text can still be read and
    // follows the opened file.
    EXPECT_EQ(captions(), (QStringList{"1: Form1.frm", "2: Module1.bas", "3: Class1.cls"}));
    EXPECT_TRUE(sharedText().startsWith("Option Explicit\nDim mCount As Integer"));  // its declarations, as a file opens
}

using OneWindowSingleFiles = ShellFixture;

// Uses the plain fixture, as both options have to be in the settings before start() and nothing
// may be open yet.
TEST_F(OneWindowSingleFiles, WithTheKeepOptionSingleFilesAddUpWithoutAQuestion) {
    settings.write("Options", "No MDI", "1");
    settings.write("Options", "Keep single files", "1");
    start();
    const std::string a = folder.write("A.BAS", "Sub Alpha()\r\nEnd Sub\r\n");
    const std::string b = folder.write("B.BAS", "Sub Beta()\r\nEnd Sub\r\n");
    openThroughDialog(a);
    openThroughDialog(b);
    // No file window is counted in this mode, so the second open has nothing to ask about.
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->projectWindow().itemCount(), 2);
    EXPECT_EQ(captions().size(), 1);
    // A's rows stay; the statistics start again, as no file window was open.
    QStringList names;
    // Rows without a name are passed over, leaving the procedures in the order they were loaded.
    for (project::RowNumber r = 1; r <= project.procedures.rowCount(); ++r)
        if (!project.procedures.row(r).name.empty()) names << QString::fromStdString(project.procedures.row(r).name);
    EXPECT_EQ(names, (QStringList{"Alpha", "Beta"}));
    // Beta's Sub alone. Had the count gone on from A.BAS it would be 2.
    EXPECT_EQ(project.statistics.subs, 1);
}

}  // namespace
}  // namespace quillbox::testing
