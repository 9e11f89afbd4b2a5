/*
 * Checks how the CLI treats the file named after -o: which targets it refuses, and that a refused
 * or failed write leaves the old bytes alone. Each test sets up its own temporary folder, appends
 * a quoted target to several command strings and compares the exit code, the exact error text and
 * the target's content afterwards.
 */
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

const std::string& kSample = quillbox::testing::kSampleProject;

// Quotes a path for the shell, so spaces are fine; a path with a single quote in it would end the
// quoting early.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The commands that write -o FILE, text and PDF.
std::vector<std::string> WritingCommands() {
    // Each command ends in "-o " so that a test can append the quoted target directly.
    std::vector<std::string> commands{"counsel " + kSample + " --date 12-22-2026 --time 09:05 -o ",
                                      "linker " + kSample + " --date 12-22-2026 -o "};
    commands.push_back("listing " + kSample + " -o ");
    commands.push_back("report linker " + kSample + " --date 12-22-2026 -o ");
    return commands;
}

TEST(OutputFile, OnlyARegularFileOrANewNameIsWrittenAndALinkIsWrittenThrough) {
    const TempFolder folder;
    // The folder elsewhere is never created, so this link leads nowhere.
    fs::create_symlink(folder.path() / "elsewhere/out.pdf", folder.path() / "dangling");
    const std::string target = folder.write("old.out", "old");
    // Owner-only rights differ from the usual default, so a target recreated with default rights
    // would be noticed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, folder.path() / "link");
    for (const std::string& command : WritingCommands()) {
        for (const std::string& refused : {std::string("/dev/null"), (folder.path() / "dangling").string()}) {
            const Outcome run = RunCli(folder, command + Quoted(refused));
            EXPECT_EQ(run.exitCode, 1) << command;
            EXPECT_EQ(run.err, "quillbox-cli: " + refused + " could not be written: not a regular file\n") << command;
        }
        // Still a device: writing a new file and renaming it over this name could have replaced
        // it.
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        // Refusing the dangling link must not create the folder it points into.
        EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));

        const Outcome linked = RunCli(folder, command + Quoted(folder.path() / "link"));
        EXPECT_EQ(linked.exitCode, 0) << command << linked.err;
        // The link itself must survive while the file behind it gets the output and keeps its
        // rights.
        EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
        EXPECT_NE(ReadFileBytes(target), "old") << command;
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        fs::resize_file(target, 0);
    }
}

TEST(OutputFile, AFullDiskFailsTheCommandAndKeepsTheOldFile) {
    const TempFolder folder;
    std::string module;
    // Enough unused subs to push the output of each command past the one-block limit below.
    for (int i = 0; i < 200; ++i) module += "Sub Unused" + std::to_string(i) + "()\r\nEnd Sub\r\n";
    const std::string source = Quoted(folder.write("Big.bas", module));
    const std::string old = folder.write("old.out", "the old output");
    std::vector<std::string> commands{"counsel " + source + " -o ", "linker " + source + " -o "};
    commands.push_back("listing " + source + " -o ");
    commands.push_back("report counsel " + source + " -o ");
    for (const std::string& command : commands) {
        // No file may grow past one block, and the write says so instead of a signal.
        const Outcome run =
            RunShell(folder, "trap '' XFSZ; ulimit -f 1; " + std::string(QUILLBOX_CLI) + " " + command + Quoted(old));
        EXPECT_EQ(run.exitCode, 1) << command;
        // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG, and the system's text
        // for that error ends the message.
        EXPECT_EQ(run.err, "quillbox-cli: " + old + " could not be written: File too large\n") << command;
        // The old bytes can only survive if the target is not truncated before the whole output
        // has been written.
        EXPECT_EQ(ReadFileBytes(old), "the old output") << command;
        // Big.bas, old.out, stdout and stderr make four; a temporary file left behind would be a
        // fifth.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 4) << command;  // and stdout, stderr
    }
}

TEST(OutputFile, AFileTheUserMayNotWriteIsRefused) {
    const TempFolder folder;
    const std::string locked = folder.write("locked.out", "locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root may write any file: run without that right.
    std::string prefix;
    if (::geteuid() == 0) {
        // Probes with a harmless command whether setpriv exists and works here; otherwise the test
        // is skipped, since root would simply succeed in writing.
        if (std::system("setpriv --bounding-set=-dac_override true 2>/dev/null") != 0)
            GTEST_SKIP() << "setpriv cannot drop the override right here";
        // A program started by root gains only what the bounding set allows, so the CLI is then
        // held to the file's mode bits for writing.
        prefix = "setpriv --bounding-set=-dac_override ";
    }
    for (const std::string& command : WritingCommands()) {
        const Outcome run = RunShell(folder, prefix + QUILLBOX_CLI + " " + command + Quoted(locked));
        EXPECT_EQ(run.exitCode, 1) << command;
        // The folder stays writable, so renaming a new file over this one would work; the file's
        // own mode must still make the command refuse.
        EXPECT_EQ(run.err, "quillbox-cli: " + locked + " could not be written: Permission denied\n") << command;
        EXPECT_EQ(ReadFileBytes(locked), "locked");
    }
}

TEST(OutputFile, AnOutputThatNamesAnInputIsRefused) {
    const TempFolder folder;
    // Works on a copy, because the commands below are told to write over their own inputs.
    fs::copy(QUILLBOX_EXAMPLES_DIR, folder.path() / "p", fs::copy_options::recursive);
    const fs::path project = folder.path() / "p/StockKeeper.vbp";
    const fs::path module = folder.path() / "p/Inventory.bas";
    const std::string moduleBytes = ReadFileBytes(module);
    std::vector<std::string> commands{"counsel " + Quoted(project) + " -o ", "linker " + Quoted(project) + " -o "};
    commands.push_back("listing " + Quoted(project) + " -o ");
    commands.push_back("report counsel " + Quoted(project) + " -o ");
    for (const std::string& command : commands) {
        // The project is named on the command line, while the module is reached only through the
        // project file; both count as inputs.
        for (const fs::path& input : {project, module}) {
            const Outcome run = RunCli(folder, command + Quoted(input));
            EXPECT_EQ(run.exitCode, 1) << command;
            EXPECT_EQ(run.err, "quillbox-cli: " + input.string() + " could not be written: it is one of the command's inputs\n")
                << command;
        }
        EXPECT_EQ(ReadFileBytes(module), moduleBytes);
    }
    const fs::path frx = folder.path() / "p/frmMain.frx";
    ASSERT_TRUE(fs::exists(frx));
    const std::string frxBytes = ReadFileBytes(frx);
    // frx extract has a single input, the .frx itself, and must refuse it with the same message.
    const Outcome extracted = RunCli(folder, "frx extract " + Quoted(frx) + " 1 -o " + Quoted(frx));
    EXPECT_EQ(extracted.exitCode, 1);
    EXPECT_EQ(extracted.err, "quillbox-cli: " + frx.string() + " could not be written: it is one of the command's inputs\n");
    EXPECT_EQ(ReadFileBytes(frx), frxBytes);
}

}  // namespace
