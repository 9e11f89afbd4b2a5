/*
 * Pins the exact text of the counsel report and the order in which a run announces its progress.
 * The report tests run small tables with a silent progress and a fixed stamp, then compare the
 * whole text or the stretch between two sections. The progress test passes a recorder instead,
 * whose callbacks append to lists that are compared after the run.
 */
#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "support/TableFixture.h"
#include "base/NameAndVersion.h"
#include "host/local/LocalFileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using quillbox::testing::CrLf;
using quillbox::testing::ProjectOf;

// The report prints date and time, so they must be fixed for the expected texts to hold.
const reports::ReportStamp kStamp{"12-22-2026", "09:05"};

// Keeps overlapping lists: `shown` takes activities and phases, `events` takes phases and
// percentages. An activity therefore never appears in `events`.
class RecordingProgress : public analysis::CounselProgress {
public:
    void showActivity(std::string_view text) override { shown.push_back("activity " + std::string(text)); }
    void showPhase(std::string_view text) override {
        shown.push_back("phase " + std::string(text));
        // Copies the entry just added, so a phase carries the same "phase " prefix in both lists.
        events.push_back(shown.back());
    }
    void showPercentage(std::string_view text) override {
        percentages.emplace_back(text);
        events.emplace_back(text);
        // Added together with the percentage, so the same index in both lists belongs to the same
        // call.
        yieldsAtPercentage.push_back(yields);
    }
    void yield() override { ++yields; }

    std::vector<std::string> shown;
    std::vector<std::string> percentages;
    std::vector<std::string> events;  // phases and percentages in the order shown
    std::vector<int> yieldsAtPercentage;  // how far the run was when each percentage showed
    int yields = 0;
};

std::string ReportOf(const project::Project& project) {
    analysis::CounselProgress silent;
    return analysis::RunCounsel(project, host::LocalFileSystem(), kStamp, silent).report;
}

// Built from NameAndVersion(), so a new version number does not break the expected reports.
const std::string kEnd = "\r\n" + NameAndVersion() + " CodeCounsel end of report";

// Tick and LIMIT are used in Sub Main and so stay out of the report, as do Sub Main and Form_Load
// themselves. The first three sections print names in capitals, while the variables section keeps
// them as written and adds the procedure or section.
TEST(CounselReport, ListsEveryKindOfRemovableNameAndTheOrphans) {
    const quillbox::testing::TempFolder folder;
    folder.write("FORM1.FRX", "frx");
    project::Project project = ProjectOf({
        {"Module1.bas", "(declarations)",
         CrLf({"Option Explicit", "Declare Sub Beep Lib \"user\"", "Declare Function Tick& Lib \"k\" ()",
               "Global Const LIMIT = 10", "Global gIdle%"})},
        {"Module1.bas", "Sub Main", CrLf({"Sub Main()", "    x = Tick + LIMIT", "End Sub"})},
        {"Module1.bas", "Sub Unused", CrLf({"Sub Unused()", "    Dim counter As Integer", "End Sub"})},
        {"Form1.frm", "(declarations)", CrLf({"Dim mIdle As Long"})},
        {"Form1.frm", "Sub Form_Load", CrLf({"Private Sub Form_Load()", "End Sub"})},
    });
    // The folder of this path is where the graphics files are looked for. With the form listed
    // below and graphicsRefs left empty, the FORM1.FRX on disk counts as not referred to.
    project.openedPath = folder.path().string() + "/APP.MAK";
    project.lines = {"FORM1.FRM"};
    analysis::CounselProgress silent;
    const analysis::CounselResult result = analysis::RunCounsel(project, host::LocalFileSystem(), kStamp, silent);
    EXPECT_EQ(result.report,
              "Quillbox CodeCounsel report\r\n\r\n"
              "Project: Fixture\r\nDate: 12-22-2026\tTime: 09:05\r\n\r\n"
              "Removable declarations:\r\n\r\nBEEP\tModule1.bas\r\n"
              "\r\n\r\nRemovable constants:\r\n\r\nGIDLE\tModule1.bas\r\n"
              "\r\n\r\nRemovable procedures:\r\n\r\nUNUSED\tModule1.bas\r\n"
              "\r\n\r\nRemovable local and forms based variables:\r\n\r\n"
              "counter\tSub Unused\tModule1.bas\r\nmIdle\t(declarations)\tForm1.frm\r\n"
              "\r\nFile " + folder.path().string() + "/FORM1.FRX not referred to by FRM file\r\n\r\n\r\n" + kEnd);
    // The report text ends without a line break; the bytes for the file add one.
    EXPECT_EQ(analysis::CounselFileBytes(result.report), result.report + "\r\n");
}

// The first three sections share one "None found", printed under procedures and only when all
// three are empty. The variables section has its own.
TEST(CounselReport, SharesOneNoneFoundAmongDeclarationsConstantsAndProcedures) {
    const std::string nothing = ReportOf(ProjectOf({{"Module1.bas", "Sub Main", CrLf({"Sub Main()", "End Sub"})}}));
    EXPECT_EQ(nothing,
              "Quillbox CodeCounsel report\r\n\r\nProject: Fixture\r\nDate: 12-22-2026\tTime: 09:05\r\n\r\n"
              "Removable declarations:\r\n\r\n\r\n\r\nRemovable constants:\r\n\r\n"
              "\r\n\r\nRemovable procedures:\r\n\r\nNone found\r\n\r\n"
              "\r\n\r\nRemovable local and forms based variables:\r\n\r\nNone found\r\n\r\n" + kEnd);

    // One removable global is enough to suppress the shared message, so the procedures section
    // stays blank although it lists nothing.
    const std::string oneGlobal = ReportOf(ProjectOf({
        {"Module1.bas", "(declarations)", CrLf({"'", "Global Idle"})},
        {"Module1.bas", "Sub Main", CrLf({"Sub Main()", "End Sub"})},
    }));
    EXPECT_NE(oneGlobal.find("Removable constants:\r\n\r\nIDLE\tModule1.bas\r\n\r\n\r\nRemovable procedures:\r\n\r\n"
                             "\r\n\r\nRemovable local"),
              std::string::npos);
}

TEST(CounselRun, ShowsThePhasesAndPercentagesInMultiplesOfFive) {
    std::vector<quillbox::testing::FixtureRow> rows(45, {"Module1.bas", "Sub Main", CrLf({"Sub Main()", "End Sub"})});
    RecordingProgress progress;
    analysis::RunCounsel(ProjectOf(rows), host::LocalFileSystem(), kStamp, progress);
    EXPECT_EQ(progress.shown,
              (std::vector<std::string>{"activity Working...", "phase Reading declarations", "phase Reading constants",
                                        "phase Reading procedures", "activity Testing...",
                                        "phase Analyzing declarations", "phase Analyzing constants",
                                        "phase Analyzing procedures", "phase Checking local vars",
                                        "phase Checking orphan *.FRX files", "phase Preparing report"}));
    // 45 items: the step is 3, so 5% every third item up to 75%.
    EXPECT_EQ(progress.percentages,
              (std::vector<std::string>{"", "5%", "10%", "15%", "20%", "25%", "30%", "35%", "40%", "45%", "50%", "55%",
                                        "60%", "65%", "70%", "75%", "100%"}));
    // At least two yields for each of the 45 rows; this is a lower bound, so more yields also
    // pass.
    EXPECT_GE(progress.yields, 2 * 45);
    // The percentages move while the rows are counted, not all at its end.
    EXPECT_LT(progress.yieldsAtPercentage[1], 10);
    // Index 0 is the empty text that comes first, so index 1 is 5% and index 15 is 75%.
    EXPECT_GT(progress.yieldsAtPercentage[15], 40);

    // One Declare, two globals and 21 rows: the step is 2, and each phase label comes
    // before the percentages of its own items.
    std::vector<quillbox::testing::FixtureRow> mixed = {
        {"Module1.bas", "(declarations)", CrLf({"'", "Declare Sub A Lib \"k\" ()", "Global G1", "Global G2"})}};
    // Fills up to 21 rows in all, leaving the declarations row first and adding 20 copies of Sub
    // Main.
    mixed.resize(21, {"Module1.bas", "Sub Main", CrLf({"Sub Main()", "End Sub"})});
    RecordingProgress phases;
    analysis::RunCounsel(ProjectOf(mixed), host::LocalFileSystem(), kStamp, phases);
    // The items are 1 Declare, 2 globals and 21 rows, 24 together. With a step of 2, the second
    // item, G1, brings 5%, which is why that falls between the constants and procedures phases.
    std::vector<std::string> expected = {"", "phase Reading declarations", "phase Reading constants",
                                         "phase Reading procedures", "phase Analyzing declarations",
                                         "phase Analyzing constants", "5%", "phase Analyzing procedures"};
    // The last of the 24 items brings 24 / 2 * 5 = 60%; from there the display goes straight to
    // 100%.
    for (int percent = 10; percent <= 60; percent += 5) expected.push_back(std::to_string(percent) + "%");
    for (const char* last : {"phase Checking local vars", "phase Checking orphan *.FRX files", "100%",
                             "phase Preparing report"})
        expected.emplace_back(last);
    EXPECT_EQ(phases.events, expected);
}

}  // namespace
