/*
 * Renders findings as a SARIF document and checks its text: rule ids and help links, levels,
 * fingerprints and the description of the run. The tests build findings with Local, pass them
 * through Sarif and search the resulting string, with no JSON parser in between. Spacing and the
 * order of members are therefore part of what is checked, and a change of layout in the writer
 * shows up here. Fingerprints pulls the hashes out in document order, so that they can be compared
 * between documents by position.
 */
#include "analysis/FindingRules.h"
#include "analysis/FindingsFormats.h"
#include "base/NameAndVersion.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <tuple>

namespace {

using namespace quillbox;
using analysis::Finding;
using analysis::FindingKind;

std::string Sarif(const std::vector<Finding>& findings, const analysis::FindingsRun& run = {}) {
    return analysis::FindingsDocument(findings, analysis::FindingsFormat::Sarif, run);
}

// The kind set here is just a starting value: tests that need another rule or a note overwrite
// kind and note on the returned finding.
Finding Local(std::string file, std::string procedure, std::string name, std::uint32_t line) {
    Finding f;
    f.kind = FindingKind::LocalVariable;
    f.file = std::move(file), f.procedure = std::move(procedure), f.name = std::move(name), f.line = line;
    f.reason = analysis::kNoReference;
    return f;
}

// Returns the hashes in the order they stand in the document. A value that is not exactly 40
// lower-case hex digits does not match and is left out, so callers check the number found before
// they index.
std::vector<std::string> Fingerprints(const std::string& sarif) {
    static const std::regex kFingerprint("\"quillboxFinding/v1\": \"([0-9a-f]{40})\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(sarif.begin(), sarif.end(), kFingerprint); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

TEST(SarifRules, EachKindHasItsStableIdAndASectionOfTheInstalledHelpPage) {
    // The help page is read from the source tree, by a path relative to the examples folder. An
    // empty result ends the test at once, as each search below would fail too.
    const std::string page = quillbox::testing::ReadFileBytes(std::string(QUILLBOX_EXAMPLES_DIR) +
                                                    "/../src/shell/resources/help/findings.html");
    ASSERT_FALSE(page.empty());
    // The ids stand in the order of FindingKind's values, because the loop turns k into a kind.
    // Reordering the enum would change published ids and fails here. A new rule needs its id added
    // to this list, since the loop runs to the size of kFindingRules.
    const char* const ids[] = {"QB1001", "QB1002", "QB1003", "QB1004", "QB1005", "QB1006"};
    for (std::size_t k = 0; k < analysis::kFindingRules.size(); ++k) {
        const analysis::FindingRule& rule = analysis::RuleOf(static_cast<FindingKind>(k));
        EXPECT_EQ(rule.id, ids[k]);
        EXPECT_EQ(analysis::RuleHelpUri(rule), "file:///usr/share/doc/quillbox/help/findings.html#" + std::string(ids[k]));
        const std::string anchor = "<h2 id=\"" + std::string(ids[k]) + "\">";
        // The rule's texts are searched for byte by byte, so the page must hold each one unbroken:
        // a line break or an HTML entity inside a sentence makes the search fail.
        for (std::string_view piece : {std::string_view(anchor), rule.name,
                                       rule.shortDescription, rule.fullDescription, rule.whyItMatters, rule.howToAct})
            EXPECT_NE(page.find(piece), std::string::npos) << rule.id << ": " << piece;
        EXPECT_NE(analysis::RuleHelpMarkdown(rule).find("## What to do\n\n" + std::string(rule.howToAct)), std::string::npos);
    }
}

TEST(SarifRules, LevelsFollowTheKindAndTheNotes) {
    const std::tuple<FindingKind, bool, const char*> cases[] = {
        {FindingKind::Declaration, false, "warning"},   {FindingKind::Constant, false, "warning"},
        {FindingKind::Variable, false, "warning"},      {FindingKind::Procedure, false, "warning"},
        {FindingKind::LocalVariable, false, "note"},    {FindingKind::OrphanFrx, false, "warning"},
        {FindingKind::Procedure, true, "note"},         {FindingKind::Variable, true, "note"},
    };
    for (const auto& [kind, note, level] : cases) {
        Finding f = Local("M.bas", "", "x", 3);
        f.kind = kind, f.note = note;
        const std::string rule = std::string(analysis::RuleOf(kind).id);
        // The rule index must equal the kind's numeric value, which ties the order of the rules in
        // the document to the enum. The note flag lowers a Procedure from warning to note, while a
        // LocalVariable is a note without it.
        EXPECT_NE(Sarif({f}).find("\"ruleId\": \"" + rule + "\", \"ruleIndex\": " + std::to_string(static_cast<int>(kind)) +
                                  ", \"level\": \"" + level + "\""),
                  std::string::npos)
            << rule << (note ? " note" : "");
    }
}

TEST(SarifRules, FingerprintsIgnoreLinesFoldersAndLetterCaseButTellFindingsApart) {
    const std::string before = Sarif({Local("Src/Calc.bas", "Main", "count", 6), Local("Src/Calc.bas", "Main", "total", 7)});
    const std::string after = Sarif({Local("Moved/deep/CALC.BAS", "MAIN", "Count", 60), Local("calc.bas", "main", "TOTAL", 9)});
    EXPECT_EQ(Fingerprints(before), Fingerprints(after));
    // Two empty lists would also pass the comparison above, so the count proves that hashes were
    // found, and it makes the indexing below valid.
    ASSERT_EQ(Fingerprints(before).size(), 2u);
    EXPECT_NE(Fingerprints(before)[0], Fingerprints(before)[1]);

    const std::vector<std::string> others = Fingerprints(Sarif({
        Local("Calc.bas", "Main", "count", 6),   // the same as before
        Local("Calc.bas", "Main", "count", 9),   // its twin: told apart by order
        Local("Other.bas", "Main", "count", 6),  // another file
        Local("Calc.bas", "Init", "count", 6),   // another procedure
    }));
    ASSERT_EQ(others.size(), 4u);
    // The first of the twins keeps the hash it has when it stands alone, even though a second one
    // follows and the folder Src is gone.
    EXPECT_EQ(others[0], Fingerprints(before)[0]);
    EXPECT_EQ(std::set<std::string>(others.begin(), others.end()).size(), 4u);
    Finding constant = Local("Calc.bas", "Main", "count", 6);
    constant.kind = FindingKind::Constant;
    EXPECT_NE(Fingerprints(Sarif({constant})), std::vector{others[0]});  // another rule
}

TEST(SarifRules, TheRunTellsItsCommandLineAndCheckoutWhenKnown) {
    const analysis::FindingsRun run = {"quillbox-cli counsel 'My App.vbp' --format sarif",
                                       project::GitCheckout{"/w", "ssh://example.org/vb/app.git", "0123abcd", "main"},
                                       "/w"};
    const std::string sarif = Sarif({}, run);
    for (const std::string& piece :
         {std::string("\"invocations\": [{\"commandLine\": \"quillbox-cli counsel 'My App.vbp' --format sarif\", "
          "\"executionSuccessful\": true}], \"versionControlProvenance\": [{\"repositoryUri\": "
          "\"ssh://example.org/vb/app.git\", \"revisionId\": \"0123abcd\", \"branch\": \"main\", "
          "\"mappedTo\": {\"uriBaseId\": \"%SRCROOT%\"}}], \"originalUriBaseIds\": {\"%SRCROOT%\": {\"uri\": \"file:///w/\"}}"),
          "\"semanticVersion\": \"" + Version() + "\", \"informationUri\": \"file:///usr/share/doc/quillbox/help/contents.html\""})
        EXPECT_NE(sarif.find(piece), std::string::npos) << piece;
    const std::string bare = Sarif({});
    // With nothing known about the run, columnKind follows the invocations directly, so neither
    // provenance nor base ids stand between them.
    EXPECT_NE(bare.find("\"invocations\": [{\"executionSuccessful\": true}], \"columnKind\""), std::string::npos);
    EXPECT_EQ(bare.find("versionControlProvenance"), std::string::npos);
}

}  // namespace
