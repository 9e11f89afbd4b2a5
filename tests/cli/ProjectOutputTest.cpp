#include "base/NameAndVersion.h"
#include "cli/BatchSession.h"
#include "cli/RunDump.h"
#include "cli/RunStats.h"
#include "cli/RunReportFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

// The output of every batch command on two whole projects, byte for byte: a VB3 .MAK
// project, whose output stays what it was before the readers learned the newer
// projects, and a VB6 .VBP project with designers, a start-up Sub Main and modifiers.

using namespace quillbox::cli;
using quillbox::testing::ReadFileBytes;

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

struct Command {
    const char* expected;
    std::function<int(BatchSession&, const std::string& path, std::ostream&, std::ostream&)> run;
};

ReportOptions Options(const std::string& path) {
    ReportOptions options;
    options.path = path;
    options.stamp = {"03-14-2026", "09:30"};
    return options;
}

const Command kCommands[] = {
    {"dump.json", [](BatchSession& s, const std::string& path, std::ostream& out,
                     std::ostream& err) { return RunDump(s, {{path}, {}}, out, err); }},
    {"stats.txt", [](BatchSession& s, const std::string& path, std::ostream& out,
                     std::ostream& err) { return RunStats(s, path, out, err); }},
    {"counsel.opt", [](BatchSession& s, const std::string& path, std::ostream& out,
                       std::ostream& err) { return RunCounsel(s, Options(path), out, err); }},
    {"linker.xrf", [](BatchSession& s, const std::string& path, std::ostream& out,
                      std::ostream& err) { return RunLinker(s, Options(path), out, err); }},
};

// Paths are compared relative to the fixture's folder, the version as a placeholder.
void ExpectSameOutput(const std::string& fixture, const std::string& projectFile) {
    const std::string folder = std::string(QUILLBOX_FIXTURES_DIR) + "/" + fixture + "/";
    for (const Command& command : kCommands) {
        std::ostringstream out, err;
        BatchSession session;
        EXPECT_EQ(command.run(session, folder + projectFile, out, err), 0) << fixture << " " << command.expected;
        EXPECT_EQ(err.str(), "") << command.expected;
        std::string actual = out.str();
        ReplaceAll(actual, folder, "");
        ReplaceAll(actual, quillbox::NameAndVersion() + " CodeCounsel", "<name and version> CodeCounsel");
        EXPECT_EQ(actual, ReadFileBytes(folder + "expected/" + command.expected)) << fixture << " " << command.expected;
    }
}

}  // namespace

TEST(ProjectOutput, MakProjectGivesTheSameBytesAsBefore) { ExpectSameOutput("vb3", "INVOICE.MAK"); }

TEST(ProjectOutput, VbpProjectGivesItsExpectedBytes) { ExpectSameOutput("vb6", "Orders.vbp"); }

// Handlers of a form's controls, of module events, of WithEvents variables and of
// implemented interfaces are event procedures, never removable.
TEST(ProjectOutput, HandlersOfTheModulesObjectsAreNoCandidates) { ExpectSameOutput("handlers", "Handlers.vbp"); }
