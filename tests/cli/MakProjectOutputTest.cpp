/*
 * Calls four batch commands in process, without the CLI binary, and compares each one's output
 * stream with a recorded file. Command pairs the recorded file's name with the call, and Options
 * gives the two report commands their path and stamp. What differs between machines and versions,
 * the folder and the version name, is replaced before comparing.
 */
#include "cli/Commands.h"
#include "base/NameAndVersion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

// The output of every batch command on a .MAK project, compared byte for byte with
// what it was before the readers learned the newer project files.

using namespace quillbox::cli;

namespace {

const std::string kFolder = std::string(QUILLBOX_FIXTURES_DIR) + "/vb3/";

// Binary mode keeps CR LF as it is. A file that cannot be opened gives an empty string, so the
// comparison then fails on any output.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

ReportOptions Options() {
    ReportOptions options;
    options.path = kFolder + "INVOICE.MAK";
    // A fixed date and time keep the reports independent of the clock.
    options.stamp = {"03-14-2026", "09:30"};
    return options;
}

struct Command {
    const char* expected;
    std::function<int(std::ostream&, std::ostream&)> run;
};

}  // namespace

TEST(MakProjectOutput, EveryBatchCommandGivesTheSameBytesAsBefore) {
    const std::string mak = kFolder + "INVOICE.MAK";
    const Command commands[] = {
        {"dump.json", [&](std::ostream& out, std::ostream& err) { return RunDump({mak}, out, err); }},
        {"stats.txt", [&](std::ostream& out, std::ostream& err) { return RunStats(mak, out, err); }},
        {"counsel.opt", [&](std::ostream& out, std::ostream& err) { return RunCounsel(Options(), out, err); }},
        {"linker.xrf", [&](std::ostream& out, std::ostream& err) { return RunLinker(Options(), out, err); }},
    };
    for (const Command& command : commands) {
        std::ostringstream out, err;
        EXPECT_EQ(command.run(out, err), 0) << command.expected;
        EXPECT_EQ(err.str(), "") << command.expected;
        std::string actual = out.str();
        ReplaceAll(actual, kFolder, "");
        ReplaceAll(actual, quillbox::NameAndVersion() + " CodeCounsel", "<name and version> CodeCounsel");
        EXPECT_EQ(actual, Slurp(kFolder + "expected/" + command.expected)) << command.expected;
    }
}
