#include "base/NameAndVersion.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

namespace {

using quillbox::testing::Outcome;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

// No display at all: neither X, nor Wayland, nor a Qt platform to fall back on.
Outcome RunWithoutDisplay(const TempFolder& folder, const std::string& arguments) {
    return RunShell(folder, "{ env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(QUILLBOX_APP) +
                                "' " + arguments + "; }");
}

TEST(ProgramOptions, HelpAndVersionArePrintedWithoutADisplay) {
    const TempFolder folder;
    const Outcome version = RunWithoutDisplay(folder, "--version");
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, quillbox::NameAndVersion() + "\n");
    for (const char* help : {"--help", "-h"}) {
        const Outcome run = RunWithoutDisplay(folder, help);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with("Usage: quillbox [options] [path...]\n")) << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
    }
    const Outcome full = RunWithoutDisplay(folder, "--version > /dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "quillbox: standard output could not be written\n");
}

// A wrong option is wrong usage, as for quillbox-cli, and needs no display to be told;
// Qt's own options are no wrong ones.
TEST(ProgramOptions, AWrongOptionGetsOneLineAndExitTwo) {
    const TempFolder folder;
    for (const char* wrong : {"--bogus", "-x"}) {
        const Outcome run = RunWithoutDisplay(folder, wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_EQ(run.err, "quillbox: Unknown option '" + std::string(wrong).substr(std::string(wrong).find_first_not_of('-')) +
                               "'.\nTry 'quillbox --help'.\n")
            << wrong;
        EXPECT_EQ(run.out, "") << wrong;
    }
    for (const char* qt : {"-platform offscreen --version", "--style=fusion -reverse --version", "A.vbp B.vbp -v"})
        EXPECT_EQ(RunWithoutDisplay(folder, qt).exitCode, 0) << qt;
}

}  // namespace
