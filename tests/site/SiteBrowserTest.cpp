/*
 * Writes a site with the command line program and loads its pages in headless Chromium to check
 * what scripts and styles make of them. One helper dumps the document after the scripts ran; the
 * other wraps a page in a frame, lets a test script type, hover or measure there, and takes its
 * answer out of the dumped document. The fixtures write the site first, because the wrapping page
 * is put into the same folder. Without Chromium their tests are skipped.
 */
#include "support/ProjectFixture.h"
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
Outcome DomAfterScripts(const TempFolder& folder, const std::string& url, const std::string& flags = {}) {
    // Chromium refuses to start as root inside its own sandbox.
    const std::string sandbox = ::geteuid() == 0 ? " --no-sandbox" : "";
    // File access between files lets the wrapping page reach into its frame, which Driven needs.
    // The virtual time budget lets timers run out before the dump, so the waits of 300 and 500 ms
    // in the scripts below are covered. The profile goes into the test's folder, apart from the
    // user's own. The address stands in single quotes to keep ? and # from the shell, so it must
    // not hold one itself.
    return RunShell(folder, "chromium --headless --disable-gpu --disable-background-networking --no-first-run"
                            " --allow-file-access-from-files --virtual-time-budget=5000 " + flags +
                            " --user-data-dir='" + (folder.path() / "profile").string() + "'" + sandbox +
                                " --dump-dom '" + url + "'");
}

// Opens a page of the site in a frame of a page of the test's, runs script over it as a
// reader would act (d: its document, w: its window; done(TEXT) ends) and returns TEXT.
std::string Driven(const TempFolder& folder, const std::string& page, const std::string& script,
                   const std::string& flags = {}) {
    // Written beside the site's pages so that page can be a relative address with its own query or
    // fragment. The script is pasted in as it stands and has to call done(), or the text comes
    // back empty.
    const std::string driver = folder.write(
        "site/driver.html",
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>driver</title></head><body>\n"
        "<iframe id=\"f\" src=\"" + page + "\" width=\"1200\" height=\"800\"></iframe><pre id=\"out\"></pre><script>\n"
        "function done(text) { document.getElementById('out').textContent = text; }\n"
        "var f = document.getElementById('f');\n"
        "f.onload = function () { var d = f.contentDocument, w = f.contentWindow;\n" + script + "\n};\n"
        "</script></body></html>\n");
    const Outcome shown = DomAfterScripts(folder, "file://" + driver, flags);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    const std::size_t start = shown.out.find("<pre id=\"out\">");
    // A dump without the output element gives an empty string, which fails the comparison in the
    // caller.
    if (start == std::string::npos) return {};
    const std::size_t from = start + std::string_view("<pre id=\"out\">").size();
    std::string text = shown.out.substr(from, shown.out.find("</pre>", from) - from);
    // The dump escapes text, so the entities are turned back. The ampersand comes last: "&amp;lt;"
    // has to end as "&lt;", and taken first it would go on to become "<".
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::string(entity).size(), character);
    return text;
}

class SiteInBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so no site is written and the test body does not
        // run.
        if (RunShell(folder, "command -v chromium").exitCode != 0) GTEST_SKIP() << "chromium is not installed";
        const Outcome made = RunCli(folder, "site " + quillbox::testing::kSampleProject + " -o '" + site.string() + "'");
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }

    // Must stay declared before site, whose initialiser calls folder.path(); members are
    // initialised in the order of declaration.
    TempFolder folder;
    fs::path site = folder.path() / "site";
};

TEST_F(SiteInBrowser, TheSearchFindsAProcedureAndLinksToItsAnchor) {
    // The query is the start of the name in lower case, so a match shows that case is ignored and
    // that part of a name is enough.
    const Outcome shown = DomAfterScripts(folder, "file://" + (site / "index.html").string() + "?q=refreshl");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const std::string result = "<ul id=\"results\"><li><a href=\"frmMain.frm.html#p-RefreshList\">RefreshList</a> "
                               "Procedure in frmMain.frm</li></ul>";
    EXPECT_NE(shown.out.find(result), std::string::npos) << shown.out;

    // The result's link is worth something only if its anchor exists, so the target page is loaded
    // and its ids are searched for it.
    const Outcome target = DomAfterScripts(folder, "file://" + (site / "frmMain.frm.html").string() + "#p-RefreshList");
    ASSERT_EQ(target.exitCode, 0) << target.err;
    const std::vector<std::string> ids = quillbox::testing::IdsOf(target.out);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "p-RefreshList"), ids.end());
}

TEST_F(SiteInBrowser, ANameNoProjectHoldsSaysSo) {
    // The query decodes to "<b>nothing". It must appear as text, which the dump shows as
    // &lt;b&gt;; put in as markup it would show a real b element. The bytes around it below are
    // curly quotes in UTF-8.
    const Outcome shown = DomAfterScripts(folder, "file://" + (site / "index.html").string() + "?q=%3Cb%3Enothing");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("<ul id=\"results\"><li>No name contains \xE2\x80\x9C&lt;b&gt;nothing\xE2\x80\x9D.</li></ul>"),
              std::string::npos)
        << shown.out;
}

// Names to find: one exact, one starting with the text, one holding it, a local of two
// procedures, and more than the search shows.
std::string WriteNamedProject(const TempFolder& folder) {
    std::vector<std::string> lines{"Attribute VB_Name = \"Names\"", "Sub AddItem()", "    Dim item As Long",
                                   "    item = 1", "End Sub", "Sub ItemCount()", "End Sub", "Sub Item()", "    Dim item As Long",
                                   "    item = 2", "    AddItem", "End Sub"};
    // One name more than the 200 results the search lists, so that the note about the rest
    // appears.
    for (int i = 1; i <= 201; ++i) {
        lines.push_back("Sub Many" + std::to_string(i) + "()");
        lines.push_back("End Sub");
    }
    // The views point into the strings of lines, so nothing may be added to lines from here on.
    std::vector<std::string_view> views(lines.begin(), lines.end());
    folder.write("Names.bas", quillbox::testing::CrLf(views));
    return folder.write("Names.vbp", quillbox::testing::CrLf({"Module=Names; Names.bas", "Title=\"Names\""}));
}

class SearchInBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunShell(folder, "command -v chromium").exitCode != 0) GTEST_SKIP() << "chromium is not installed";
        const Outcome made = RunCli(folder, "site '" + WriteNamedProject(folder) + "' -o '" + site.string() + "'");
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }

    // What typing text into the search box of page shows: the address's query, then each
    // result's text.
    std::string typed(const std::string& page, const std::string& text) {
        // Setting value from a script fires no event, so the input event is sent by hand, and the
        // results are read after 500 ms. At most six are returned and then the last once more,
        // which for a long list is its closing note. The text goes into a quoted script string and
        // must hold no single quote.
        return Driven(folder, page,
                      "var box = d.getElementById('search'); box.focus(); box.value = '" + text + "';"
                      "box.dispatchEvent(new Event('input'));"
                      "setTimeout(function () { var items = d.querySelectorAll('#results li'); var t = w.location.search;"
                      "for (var i = 0; i < items.length && i < 6; i++) t += '\\n' + items[i].textContent;"
                      "t += '\\n' + items[items.length - 1].textContent; done(t); }, 500);");
    }

    TempFolder folder;
    fs::path site = folder.path() / "site";
};

TEST_F(SearchInBrowser, RanksExactThenPrefixThenSubstringAndTheAddressFollowsTheTyping) {
    // Four results match, so the last appears twice. Both procedures with a local called item
    // share one entry, "AddItem, Item".
    EXPECT_EQ(typed("Names.bas.html#L8", "ITEM"),
              "?q=ITEM\n"
              "Item Procedure in Names.bas\n"
              "item Local variable in Names.bas: AddItem, Item\n"
              "ItemCount Procedure in Names.bas\n"
              "AddItem Procedure in Names.bas\n"
              "AddItem Procedure in Names.bas");
    const std::string many = typed("index.html", "many");
    // All 201 procedures match; the list ends in an entry that is not a result but tells how many
    // are shown.
    EXPECT_TRUE(many.starts_with("?q=many\nMany1 Procedure in Names.bas\n")) << many;
    EXPECT_TRUE(many.ends_with("\nfirst 200 of 201")) << many;
}

// A line the address names is marked; the list of a declaration's uses shows when its name is
// followed; the breadcrumbs end in the procedure; a link within the page tells its declaration.
TEST_F(SearchInBrowser, TargetsOfTheAddressShowAndLinksWithinThePageTellWhatTheyLeadTo) {
    const std::string shown = Driven(
        folder, "Names.bas.html#L10",
        "var lit = w.getComputedStyle(d.getElementById('L10'), '::before').backgroundColor;"
        "var plain = w.getComputedStyle(d.getElementById('L9'), '::before').backgroundColor;"
        "var crumbs = d.querySelector('nav.crumbs').textContent;"
        "var local = d.querySelector('#L10 ~ a[href=\"#L9\"]'); local.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));"
        "var call = d.querySelector('#L11 ~ a[href=\"#p-AddItem\"]'); call.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));"
        "w.location.hash = '#' + d.querySelector('#L8 ~ a.d').getAttribute('href').slice(1);"
        "setTimeout(function () { var list = d.getElementById(w.location.hash.slice(1));"
        "done([lit !== plain, crumbs, local.title, call.title, w.getComputedStyle(list).display, list.textContent.trim()].join('|')); }, 300);");
    EXPECT_EQ(shown, "true|Names / Module / Names.bas / Item|9: Dim item As Long|Sub AddItem()|block|"
                     "Item: 0 references");
}

// Line numbers and code keep a contrast of 4.5:1 at least in the light and the dark scheme.
TEST_F(SiteInBrowser, LineNumbersAndCodeAreReadableInTheLightAndTheDarkScheme) {
    // Computes the contrast ratio as WCAG defines it, where black on white gives 1.05 / 0.05 = 21.
    // The lowest of three text colours against the code background decides, so one faint colour is
    // enough to fail.
    const std::string contrast =
        "function luminance(colour) { var c = colour.match(/\\d+/g).slice(0, 3).map(function (v) { v /= 255;"
        "  return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); });"
        "  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }"
        "function ratio(a, b) { var x = luminance(a), y = luminance(b); return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05); }"
        "var code = w.getComputedStyle(d.querySelector('pre.code')).backgroundColor;"
        "var worst = Math.min(ratio(w.getComputedStyle(d.querySelector('pre.code > a[id]')).color, code),"
        "  ratio(w.getComputedStyle(d.querySelector('pre.code')).color, code), ratio(w.getComputedStyle(d.querySelector('.c')).color, code));"
        "done(w.matchMedia('(prefers-color-scheme: dark)').matches + ' ' + (worst >= 4.5) + ' ' + code);";
    // The scheme and the background are returned along with the verdict. Otherwise a flag without
    // effect would measure the light page twice and still pass.
    EXPECT_EQ(Driven(folder, "frmMain.frm.html", contrast), "false true rgb(250, 250, 250)");
    EXPECT_EQ(Driven(folder, "frmMain.frm.html", contrast, "--blink-settings=preferredColorScheme=0"),
              "true true rgb(31, 34, 36)");
}

}  // namespace
