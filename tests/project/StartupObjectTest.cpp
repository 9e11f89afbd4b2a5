/*
 * Opens small projects and checks which entry is recorded as the start-up object, then how that
 * entry is worded for display. SetUp writes the source files once for each test, and startupOf
 * writes a project file from the given lines, opens it and returns info.startup. That value is a
 * file entry, "(None)", the text of the first line or empty. StartupShown and StartupLine work
 * from that string alone and need no open project.
 */
#include "project/StartupObject.h"

#include "project/OpenSequence.h"
#include "support/ProjectFixture.h"

using namespace quillbox::project;
using quillbox::testing::CrLf;

class StartupObjectTest : public quillbox::testing::ProjectFixture {
protected:
    void SetUp() override {
        write("Main.frm", CrLf({"VERSION 5.00", "Begin VB.Form frmMain", "End", "Attribute VB_Name = \"frmMain\"",
                                "Private Sub Form_Load()", "End Sub"}));
        write("Sub/Splash.FRM", CrLf({"VERSION 5.00", "Begin VB.Form frmSplash", "End",
                                      "Attribute VB_Name = \"FRMSPLASH\"", "Option Explicit"}));
        write("Gauge.ctl", CrLf({"VERSION 5.00", "Begin VB.UserControl Gauge", "End", "Attribute VB_Name = \"Gauge\"",
                                 "Option Explicit"}));
        // The procedure is written "main" here, and it still has to be found for "Sub Main".
        write("Boot.bas", CrLf({"Attribute VB_Name = \"Boot\"", "Sub main()", "End Sub"}));
        write("Start.bas", CrLf({"Attribute VB_Name = \"Start\"", "Public Sub Main()", "End Sub"}));
    }

    std::string startupOf(const std::vector<std::string_view>& lines) {
        // The same App.vbp is written anew on each call, so a test can try many sets of lines
        // against one project.
        OpenFile(project, files, write("App.vbp", CrLf(lines)), OpenStart::NothingOpen, false);
        return project.info.startup;
    }
};

TEST_F(StartupObjectTest, TheStartupLineNamesAFormSubMainOrNothing) {
    // Start.bas stands before Boot.bas although both have a Sub Main, so the order of these lines
    // decides which module is found.
    const std::vector<std::string_view> sources = {"Form=Main.frm", "Form=Sub\\Splash.FRM", "UserControl=Gauge.ctl",
                                                   "Module=Start; Start.bas", "Module=Boot; Boot.bas"};
    struct Case {
        const char* startupLine;
        const char* startup;
    };
    // A name is matched to the entry of the form or control that bears it. With no match, as for
    // frmGone, the name itself with ".frm" added is recorded.
    const std::vector<Case> cases = {
        {"Startup=\"frmMain\"", "Main.frm"},
        {"Startup=\"frmsplash\"", "Sub\\Splash.FRM"},  // the name ignores case
        {"startup=frmMain", "Main.frm"},
        {"Startup=\"Gauge\"", "Gauge.ctl"},
        {"Startup=\"frmGone\"", "frmGone.frm"},
        {"Startup=\"Sub Main\"", "Start.bas"},  // Public Sub Main is recorded as Sub Main; Start comes first
        {"Startup=\"sub main\"", "Start.bas"},
        {"Startup=\"(None)\"", "(None)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> lines = {"Type=Exe"};
        lines.insert(lines.end(), sources.begin(), sources.end());
        lines.push_back(c.startupLine);
        EXPECT_EQ(startupOf(lines), c.startup) << c.startupLine;
    }
    EXPECT_EQ(startupOf({"Type=Exe", "Module=Boot; Boot.bas", "Startup=\"Sub Main\""}), "Boot.bas");
    // A form is loaded but no module has a Sub Main, so the entry is left empty.
    EXPECT_EQ(startupOf({"Type=Exe", "Form=Main.frm", "Startup=\"Sub Main\""}), "");
}

TEST_F(StartupObjectTest, WithoutAStartupLineTheFirstLineDecides) {
    EXPECT_EQ(startupOf({"Type=Exe", "Form=Main.frm"}), "Exe");
    // The entry is the part of the first line after the semicolon, and the later Startup line does
    // not replace it.
    EXPECT_EQ(startupOf({"Startup=MainModule; Boot.bas", "Module=Boot; Boot.bas", "Startup=\"frmMain\""}), "Boot.bas");
    // A .MAK keeps its first line's entry whatever it holds.
    OpenFile(project, files, write("App.mak", CrLf({"MAIN.FRM", "Startup=\"frmMain\""})), OpenStart::NothingOpen, false);
    EXPECT_EQ(project.info.startup, "MAIN.FRM");
}

TEST_F(StartupObjectTest, EachWindowWordsTheStartupEntryItsWay) {
    struct Case {
        const char* startup;
        const char* shown;
        const char* line;
    };
    // A .frm entry is shown bare in one wording and with Form_Load in the other, and "(None)"
    // stays as it is. The rest is worded as Sub Main() in that file, including a control and the
    // empty entry, which leaves a space at the end.
    const std::vector<Case> cases = {
        {"Main.frm", "Main.frm", "Start up: Form_Load Main.frm"},
        {"(None)", "(None)", "Start up: (None)"},
        {"Start.bas", "Sub Main() in Start.bas", "Start up: Sub Main() in Start.bas"},
        {"", "Sub Main() in ", "Start up: Sub Main() in "},
        {"Gauge.ctl", "Sub Main() in Gauge.ctl", "Start up: Sub Main() in Gauge.ctl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartupShown(c.startup), c.shown) << c.startup;
        EXPECT_EQ(StartupLine(c.startup), c.line) << c.startup;
    }
}
