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
        EXPECT_TRUE(run.out.starts_with("Usage: quillbox [options] [path]\n")) << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
    }
    const Outcome full = RunWithoutDisplay(folder, "--version > /dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "quillbox: standard output could not be written\n");
}

}  // namespace
