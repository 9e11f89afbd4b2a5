/*
 * Checks the project-information page of a listing by printing it to a recording surface and
 * reading the lines back from the trace. A sample project supplies the figures, with the start-up
 * file varied from test to test. PrintedLines gathers what was printed from the 1.0000 inch
 * margin, so a line is found by its position in that list: the title is 0 and the start-up line is
 * 5 when a version is printed.
 */
#include "printing/ProjectInformationPage.h"

#include "printing/ListingFixture.h"

#include <gtest/gtest.h>

namespace quillbox::printing {
namespace {

project::Project SampleProject(std::string startup) {
    project::Project project;
    // Designated initialisers have to follow the order in which the members are declared, so a new
    // field goes in at its own place.
    project.info = {.startup = std::move(startup), .title = "Shop", .exeName = "SHOP.EXE", .iconForm = {}, .majorVersion = "2",
                    .minorVersion = "1", .revisionVersion = "07", .helpFile = "SHOP.HLP", .forms = 3, .modules = 2,
                    .classes = 1, .customControls = 4};
    // The counts are all different, here and among the files above, so a line that printed the
    // wrong field would show it.
    project.statistics = {.subs = 10, .functions = 5, .globalVariables = 6, .globalConstants = 7, .globalArrays = 8,
                          .apiDeclarations = 9, .localVariables = 11, .localArrays = 12, .privateDeclarations = 13,
                          .publicDeclarations = 14, .linesOfCode = 300, .remarks = 40, .sourceSize = 12345};
    return project;
}

TEST(ProjectInformationPageTest, TitleAndTwentySevenLines) {
    testing::RecordingPage run;
    // Starts away from the page's margin. The lines must still come out at x 1.0000, so the page
    // sets its own x, while the y of 1.0 is kept for the title.
    run.surface.moveTo(1.25, 1.0);
    PrintProjectInformation(run.page, SampleProject("frmMain.frm"));
    // 28 entries: the title and 27 lines, of which four are empty. The revision is text, so "07"
    // keeps its zero, and "Number of declarations" is the count of API declarations.
    EXPECT_EQ(testing::PrintedLines(run.trace.str(), "1.0000"),
              (std::vector<std::string>{"QuillBox-CodeListing Project information",
                                        "",
                                        "Project Shop",
                                        "Executable SHOP.EXE",
                                        "Version 2.1.07",
                                        "Start up: Form_Load frmMain.frm",
                                        "Helpfile SHOP.HLP",
                                        "",
                                        "Size source code Shop",
                                        "Project 12345 bytes",
                                        "Number of forms 3",
                                        "Number of modules 2",
                                        "Number of class files 1",
                                        "Number of VBX's 4",
                                        "",
                                        "Number of functions 5",
                                        "Number of subs 10",
                                        "Number of lines of code 300",
                                        "Number of remarks 40",
                                        "",
                                        "Number of declarations 9",
                                        "Number of declared global constants 7",
                                        "Number of declared global variables 6",
                                        "Number of dimmed global arrays 8",
                                        "Number of declared local variables 11",
                                        "Number of dimmed local arrays 12",
                                        "Number of private declarations 13",
                                        "Number of public declarations 14"}));
    // Exact records for the first two lines: the title has the last of its three style flags set,
    // the line after it none. A 10 point line takes 0.17 inch, hence 1.1700.
    EXPECT_TRUE(run.trace.str().starts_with(
        "text\t1.0000\t1.0000\tArial\t10\t0\t0\t1\tQuillBox-CodeListing Project information\n"
        "text\t1.0000\t1.1700\tArial\t10\t0\t0\t0\t\n"));
    EXPECT_EQ(run.progress.activities, std::vector<std::string>{"Printing Project information"});
}

TEST(ProjectInformationPageTest, StartUpOtherThanAFormIsSubMain) {
    // A form is recognised by a name that ends in "frm" in whatever case, even without a dot, as
    // "FRM" shows. "(None)" is printed as it stands, and an empty name still gives the Sub Main()
    // text with nothing after it.
    for (const auto& [startup, line] : std::vector<std::pair<std::string, std::string>>{
             {"Module1", "Start up: Sub Main() in Module1"},
             {"MAIN.Frm", "Start up: Form_Load MAIN.Frm"},
             {"FRM", "Start up: Form_Load FRM"},
             {"(None)", "Start up: (None)"},
             {"", "Start up: Sub Main() in "}}) {
        testing::RecordingPage run;
        PrintProjectInformation(run.page, SampleProject(startup));
        EXPECT_EQ(testing::PrintedLines(run.trace.str(), "1.0000").at(5), line);
    }
}

TEST(ProjectInformationPageTest, NoVersionLineWithoutAVersionButAPartAloneKeepsIt) {
    project::Project project = SampleProject("MAIN.FRM");
    project.info.majorVersion = project.info.minorVersion = project.info.revisionVersion = "";
    testing::RecordingPage without;
    PrintProjectInformation(without.page, project);
    const std::vector<std::string> lines = testing::PrintedLines(without.trace.str(), "1.0000");
    // With all three parts empty the line is left out, not printed blank: the start-up line moves
    // up from 5 to 4, and 28 lines become 27.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 5),
              (std::vector<std::string>{"Executable SHOP.EXE", "Start up: Form_Load MAIN.FRM"}));
    EXPECT_EQ(lines.size(), 27u);

    project.info.revisionVersion = "3";
    testing::RecordingPage with;
    PrintProjectInformation(with.page, project);
    // One part is enough to bring the line back, and both dots are printed around the empty parts.
    EXPECT_EQ(testing::PrintedLines(with.trace.str(), "1.0000").at(4), "Version ..3");
}

}  // namespace
}  // namespace quillbox::printing
