/*
 * Loads generated pages in headless Chromium, because the search results come from a script and
 * exist just in the document after it has run. For each test the fixture writes the sample
 * project's site with the command line tool, and the test opens it by file URL and searches the
 * dumped document. Where Chromium is not installed the tests are skipped.
 */
#include "support/RunCli.h"
#include "support/SiteLinks.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

// Loads the page in headless Chromium and returns its document after the scripts ran.
Outcome DomAfterScripts(const TempFolder& folder, const std::string& url) {
    // Chromium refuses to start as root inside its own sandbox.
    const std::string sandbox = ::geteuid() == 0 ? " --no-sandbox" : "";
    // The URL stands in single quotes so that the shell leaves its question mark alone. A profile
    // inside the test's folder keeps the run apart from the user's own browser profile.
    return RunShell(folder, "chromium --headless --disable-gpu --disable-background-networking --no-first-run"
                            " --user-data-dir='" + (folder.path() / "profile").string() + "'" + sandbox +
                                " --dump-dom '" + url + "'");
}

class SiteInBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunShell(folder, "command -v chromium").exitCode != 0) GTEST_SKIP() << "chromium is not installed";
        const Outcome made = RunCli(folder, "site " + quillbox::testing::kSampleProject + " -o '" + site.string() + "'");
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }

    // Must stay declared before site, whose initialiser reads folder.path(); members are
    // initialised in order of declaration.
    TempFolder folder;
    fs::path site = folder.path() / "site";
};

TEST_F(SiteInBrowser, TheSearchFindsAProcedureAndLinksToItsAnchor) {
    // The query is lower case and cut short, so a hit on RefreshList shows that the search ignores
    // case and accepts part of a name.
    const Outcome shown = DomAfterScripts(folder, "file://" + (site / "index.html").string() + "?q=refreshl");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const std::string result = "<ul id=\"results\"><li><a href=\"frmMain.frm.html#p-RefreshList\">RefreshList</a> "
                               "Procedure in frmMain.frm</li></ul>";
    EXPECT_NE(shown.out.find(result), std::string::npos) << shown.out;

    const Outcome target = DomAfterScripts(folder, "file://" + (site / "frmMain.frm.html").string() + "#p-RefreshList");
    ASSERT_EQ(target.exitCode, 0) << target.err;
    const std::vector<std::string> ids = quillbox::testing::IdsOf(target.out);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "p-RefreshList"), ids.end());
}

TEST_F(SiteInBrowser, ANameNoProjectHoldsSaysSo) {
    // The query decodes to <b>nothing. The answer must hold it as &lt;b&gt;, that is as text, and
    // not as an element that the page's script put into the document.
    const Outcome shown = DomAfterScripts(folder, "file://" + (site / "index.html").string() + "?q=%3Cb%3Enothing");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("<ul id=\"results\"><li>No name contains \xE2\x80\x9C&lt;b&gt;nothing\xE2\x80\x9D.</li></ul>"),
              std::string::npos)
        << shown.out;
}

}  // namespace
