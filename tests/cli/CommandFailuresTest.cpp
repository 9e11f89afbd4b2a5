/*
 * Runs the built program and checks how its commands fail: exit code 1 with a line on standard
 * error for a source, output or name that is no good, 2 for a blank path, and 0 when a project
 * merely lists a file that is not there. The tests also pin what a failing command leaves behind:
 * the output of what could be read, or an existing file unchanged.
 */
#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using quillbox::testing::CrLf;
using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

// Makes a path one word for the shell, blanks included; the path itself must hold no single quote.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Every command that opens a project names a source it could not read, the same way.
TEST(CommandFailures, EveryCommandNamesAnUnreadableSourceAndExitsOne) {
    const TempFolder folder;
    folder.write("Good.bas", CrLf({"Sub Good()", "End Sub"}));
    folder.write("Bad.bas", CrLf({"Sub Broken", "End Sub"}));  // no "(": the reader fails
    const std::string root = folder.path().string() + "/";
    const std::string broken = Quoted(folder.write("Broken.vbp", "Module=Bad; Bad.bas\r\nModule=Good; Good.bas\r\n"));
    const std::string missing = Quoted(folder.write("Missing.vbp", "Module=Good; Good.bas\r\nModule=Gone; Gone.bas\r\n"));
    // Each command ends in a blank because the quoted path is appended to it. The last two take
    // --layout, which goes to standard output, so no PDF file has to be named.
    for (const std::string& command : {std::string("stats "), std::string("counsel "), std::string("linker "),
                                       std::string("listing --layout "), std::string("report counsel --layout ")}) {
        const Outcome failed = RunCli(folder, command + broken);
        EXPECT_EQ(failed.exitCode, 1) << command;
        EXPECT_EQ(failed.err, "quillbox-cli: " + root + "Bad.bas: Error reading file\n") << command;
        EXPECT_FALSE(failed.out.empty()) << command;  // the output is still written
        const Outcome incomplete = RunCli(folder, command + missing);
        EXPECT_EQ(incomplete.exitCode, 0) << command;
        EXPECT_EQ(incomplete.err, "quillbox-cli: " + root + "Gone.bas could not be read: No such file or directory\n") << command;
    }
}

TEST(CommandFailures, EveryCommandSaysWhenStandardOutputCannotBeWritten) {
    const TempFolder folder;
    const std::string frx = Quoted(std::string(QUILLBOX_EXAMPLES_DIR) + "/frmMain.frx");
    const std::string& sample = quillbox::testing::kSampleProject;
    // Writing to /dev/full, a Linux device, fails as on a full disk. Short outputs count as well:
    // their failure may show up only when the buffer is flushed at the end.
    for (const std::string& command :
         {"frx list " + frx, "frx extract " + frx + " 1", "frx textconv " + frx, "listing --layout " + sample,
          "report linker --layout " + sample, std::string("--help"), std::string("--version")}) {
        const Outcome run = RunShell(folder, "{ " + std::string(QUILLBOX_CLI) + " " + command + " > /dev/full; }");
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.err, "quillbox-cli: standard output could not be written\n") << command;
    }
}

TEST(CommandFailures, ABlankPathOrAFolderIsNoProject) {
    const TempFolder folder;
    // A blank path is a wrong command line, code 2; a folder is a proper argument that fails when
    // it is to be opened, code 1.
    for (const std::string& blank : {std::string("listing '' --layout"), std::string("listing ' ' --layout")})
        EXPECT_EQ(RunCli(folder, blank).exitCode, 2) << blank;
    const std::string at = folder.path().string();
    for (const std::string& command : {std::string("stats "), std::string("dump "), std::string("listing --layout ")}) {
        const Outcome run = RunCli(folder, command + Quoted(at));
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.err, "quillbox-cli: " + at + " is a folder, not a project or source file: it is not opened\n") << command;
    }
}

TEST(CommandFailures, SelectedFilesMatchAsTheProjectWindowShowsThemAndAnUnmatchedNameIsNamed) {
    const TempFolder folder;
    const std::string& sample = quillbox::testing::kSampleProject;
    const auto layout = [&](const std::string& names) {
        return RunCli(folder, "listing --layout " + sample + " --selected-only " + Quoted(names));
    };
    const Outcome exact = layout("Inventory.bas,Controls\\StockGauge.ctl");
    // Later outputs are compared with this one, so it must have worked.
    ASSERT_EQ(exact.exitCode, 0) << exact.err;
    ASSERT_NE(exact.out.find("Inventory.bas"), std::string::npos);
    // Letter case, the direction of slashes and blanks around the commas make no difference.
    for (const char* spelling : {"INVENTORY.BAS,controls/stockgauge.ctl", " inventory.bas , Controls/StockGauge.ctl "}) {
        const Outcome run = layout(spelling);
        EXPECT_EQ(run.exitCode, 0) << spelling << run.err;
        EXPECT_EQ(run.out, exact.out) << spelling;
    }
    // One unknown name spoils the whole selection, though its neighbours match.
    const Outcome unmatched = layout("Inventory.bas,Nowhere.bas,Controls\\StockGauge.ctl");
    EXPECT_EQ(unmatched.exitCode, 1);
    EXPECT_EQ(unmatched.err, "quillbox-cli: --selected-only: Nowhere.bas is not a file of the project window\n");
    EXPECT_EQ(unmatched.out, "") << "nothing is printed";

    const std::string listing = folder.path().string() + "/k.pdf";
    ASSERT_EQ(RunCli(folder, "listing " + sample + " -o " + Quoted(listing)).exitCode, 0);
    // The bytes of a good PDF are kept, then a command with the same -o fails: the file must not
    // have been emptied or replaced.
    const std::string good = quillbox::testing::ReadFileBytes(listing);
    const Outcome failed = RunCli(folder, "listing " + sample + " --selected-only nosuch.bas -o " + Quoted(listing));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(quillbox::testing::ReadFileBytes(listing), good) << "a command that fails keeps the file it would replace";
}

}  // namespace
