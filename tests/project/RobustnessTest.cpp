/*
 * Opens damaged, missing and very large sources through the whole open sequence and checks that
 * the outcome reports them instead of stopping. open() runs OpenFile with nothing open before, and
 * the outcome holds one load per source, in project order, with its result. The tests also look at
 * the folder and at file times to show that opening writes nothing.
 */
#include "project/OpenSequence.h"
#include "project/SourceReader.h"

#include "support/ProjectFixture.h"

#include <algorithm>
#include <random>

using namespace quillbox::project;
using quillbox::testing::CrLf;

class RobustnessTest : public quillbox::testing::ProjectFixture {
protected:
    OpenOutcome open(std::string_view path) { return OpenFile(project, files, path, OpenStart::NothingOpen, false); }
};

TEST_F(RobustnessTest, BadSourcesGiveAResultCodeAndWriteNothing) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string binary(100000, '\0');
    for (char& c : binary) c = static_cast<char>(random());
    const std::string vb3Form = "\xff\xcc" + binary;  // a form saved in binary form has no "End" line
    struct Case {
        std::string name, bytes;
        RowNumber result;
    };
    const std::vector<Case> cases = {
        {"Binary.frm", vb3Form, kErrorReadingFile},
        {"Cut.frm", CrLf({"VERSION 5.00", "Begin VB.Form Cut", "   Begin VB.TextBox T"}), kErrorReadingFile},
        {"Empty.frm", "", kErrorReadingFile},
        {"Empty.bas", "", 0},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.bytes);
        // Taken after write() and before the open, so a later time could come only from the open
        // itself.
        const auto before = std::filesystem::last_write_time(path);
        const OpenOutcome outcome = open(path);
        ASSERT_EQ(outcome.loads.size(), 1u);
        EXPECT_EQ(outcome.loads[0].result, c.result) << c.name;
        EXPECT_EQ(std::filesystem::last_write_time(path), before);
    }
    // Random bytes without a NUL byte in a module are read as (odd) lines, never a crash.
    std::string noise = binary;
    // NUL bytes near the start would have the file taken for binary and not split at all, so they
    // are replaced first.
    std::replace(noise.begin(), noise.end(), '\0', 'x');
    const OpenOutcome outcome = open(write("Noise.bas", noise));
    // A load without a result becomes -9 and fails the check as well; 0 and row numbers pass.
    EXPECT_GE(outcome.loads[0].result.value_or(-9), 0);
    EXPECT_FALSE(outcome.loads[0].binary);
}

TEST_F(RobustnessTest, ProjectNamingMissingFilesReportsEachAndGoesOn) {
    write("Here.bas", CrLf({"Sub Here()", "End Sub"}));
    const OpenOutcome outcome = open(write("P.vbp", CrLf({"Form=Gone.frm", "Module=Here; Here.bas",
                                                          "Class=C; Missing\\C.cls"})));
    ASSERT_EQ(outcome.loads.size(), 3u);
    EXPECT_EQ(outcome.loads[0].result, kFileNotFound);
    EXPECT_GT(outcome.loads[1].result.value_or(-9), 0);
    EXPECT_EQ(outcome.loads[2].result, kFileNotFound);
    // Just Here.bas and P.vbp are in the folder: neither the missing files nor the folder
    // "Missing" were created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST_F(RobustnessTest, FiftyMegabyteModuleLoadsWhole) {
    std::string code = "Attribute VB_Name = \"Huge\"\r\n";
    // The loop stops after the function that crosses 50,000,000 bytes, and a function takes a
    // little over 2,000, so the reserved space is not outgrown.
    code.reserve(52'000'000);
    for (int p = 0; code.size() < 50'000'000; ++p) {
        code += "Public Function F" + std::to_string(p) + "(ByVal x As Long) As Long\r\n";
        for (int i = 0; i < 40; ++i) code += "    x = x * 3 + 1 ' some arithmetic to fill the line\r\n";
        code += "End Function\r\n";
    }
    const OpenOutcome outcome = open(write("Huge.bas", code));
    EXPECT_EQ(outcome.loads[0].result, 5);  // the first function: there is nothing to declare
    // Functions fill the rows from 5 on, so four rows are not functions. The "End Function" lines
    // add nothing, since the counter looks for "Function " with a space after it.
    EXPECT_EQ(project.statistics.functions, project.procedures.rowCount() - 4);
    // The sizes agree because the text has no empty lines, which would be dropped, and its lines
    // already end in CR LF.
    EXPECT_EQ(project.statistics.sourceSize, static_cast<std::int64_t>(code.size()));
}
