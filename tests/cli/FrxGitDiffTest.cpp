/*
 * Checks that git can show a change inside a binary frx file as readable text. The test creates a
 * repository in the temporary folder, sets the program's frx textconv as a diff driver, commits
 * one version and overwrites it with another. ChangedLines then reduces the diff to its added and
 * removed lines, which must be one of each.
 */
#include "frx/FrxFixtures.h"
#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

using namespace quillbox::testing;

namespace {

// A repository of its own whose settings are all local: no global or system file is read.
class FrxGitDiffTest : public ProjectFixture {
protected:
    Outcome git(const std::string& arguments) {
        return RunShell(folder, "cd '" + folder.path().string() + "' && GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git " + arguments);
    }
};

// Keeps lines starting with + or - but drops the +++ and --- lines that name the files. A last
// line without a newline is taken up to the end of the text.
std::vector<std::string> ChangedLines(const std::string& diff) {
    std::vector<std::string> changed;
    for (std::size_t at = 0, end; at < diff.size(); at = end + 1) {
        end = diff.find('\n', at);
        if (end == std::string::npos) end = diff.size();
        const std::string line = diff.substr(at, end - at);
        if ((line.starts_with("+") && !line.starts_with("+++")) || (line.starts_with("-") && !line.starts_with("---")))
            changed.push_back(line);
    }
    return changed;
}

}  // namespace

TEST_F(FrxGitDiffTest, ChangingOneTextShowsAsThatOneLineInGitDiff) {
    if (git("--version").exitCode != 0) GTEST_SKIP() << "git is not installed";
    // "world" and "there" have the same length, so the list record after the text keeps its
    // offset. A longer text would move it and change its line too.
    const std::string before = Lt12Record(SixteenColourIcon()) + ShortTextRecord("Hello\r\nworld") + ListRecord({"a", "b"});
    const std::string after = Lt12Record(SixteenColourIcon()) + ShortTextRecord("Hello\r\nthere") + ListRecord({"a", "b"});
    ASSERT_EQ(git("init -q .").exitCode, 0);
    // Git appends a file's path to the textconv command and compares what it prints. The single
    // quotes keep the command, spaces included, one value for git config.
    for (const std::string& setting : {std::string("user.name Tester"), std::string("user.email tester@example.org"),
                                       "diff.quillbox-frx.textconv '" + std::string(QUILLBOX_CLI) + " frx textconv'"})
        ASSERT_EQ(git("config " + setting).exitCode, 0) << setting;
    // Ties the driver to the file extension; without it git would not run the textconv command.
    write(".gitattributes", "*.frx diff=quillbox-frx\n");
    write(".gitignore", "stdout\nstderr\n");  // where RunShell catches the output
    write("Form1.frx", before);
    ASSERT_EQ(git("add . && git commit -q -m first").exitCode, 0);
    // Left unstaged, since a plain git diff compares the working file with the index.
    write("Form1.frx", after);

    const Outcome diff = git("diff --no-color");
    ASSERT_EQ(diff.exitCode, 0) << diff.err;
    // The text record follows the icon's: 12 + 766 = 778, printed as 0000030A. The buffer holds
    // those eight digits and the closing null.
    const std::uint64_t at = 12 + SixteenColourIcon().size();
    char offset[9];
    std::snprintf(offset, sizeof offset, "%08llX", static_cast<unsigned long long>(at));
    const std::vector<std::string> changed = ChangedLines(diff.out);
    ASSERT_EQ(changed.size(), 2u) << diff.out;
    // Git puts the removed line before the added one. The line break inside the text is printed as
    // \r\n in escaped form, which keeps each record on one line.
    EXPECT_TRUE(changed[0].starts_with("-text\t13\t")) << changed[0];
    EXPECT_TRUE(changed[0].ends_with("\tHello\\r\\nworld\t" + std::string(offset))) << changed[0];
    EXPECT_TRUE(changed[1].ends_with("\tHello\\r\\nthere\t" + std::string(offset))) << changed[1];
}
