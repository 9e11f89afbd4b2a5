/*
 * Checks how often candidates for removal are mentioned in a project's code, and which counts
 * allow removal. The tests build a procedure table, put candidates into CandidateTables and let
 * CountUses write each count back into the same tables. Globals count every hit, their own
 * declaration included, while procedures count the other rows that mention them.
 */
#include "analysis/Collectors.h"
#include "support/TableFixture.h"
#include "analysis/UpperCode.h"
#include "analysis/UsageCounts.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using quillbox::testing::CrLf;
using quillbox::testing::ProjectOf;

// Names are passed in upper case and codes in mixed case, so a hit shows that the code was
// upper-cased before the search.
std::int64_t UsesOfGlobal(const std::string& name, const std::vector<std::string>& codes) {
    std::vector<quillbox::testing::FixtureRow> rows;
    for (const std::string& code : codes) rows.push_back({"Module1.bas", "Sub Any", code});
    const project::Project project = ProjectOf(rows);
    analysis::CandidateTables tables;
    tables.globals.push_back({name, 1, 0});
    analysis::CountUses(analysis::TrimmedCode(project.procedures), tables);
    return tables.globals.front().uses;
}

TEST(CountUses, CountsEveryHitInEveryRowUpperCased) {
    struct Case {
        const char* what;
        std::string name;
        std::vector<std::string> codes;
        std::int64_t uses;
    };
    // In AAA the name AA is found at 0 and at 1, so the search moves on by one character after a
    // hit. X() is searched as X( and so finds both X() and X(1). Trimming takes the leading blank
    // from the first row of the last case, which leaves one hit for a blank followed by B.
    const std::vector<Case> cases = {
        {"declaration only", "CNT", {CrLf({"Global Cnt"})}, 1},
        {"inside a longer name", "CNT", {CrLf({"Global Cnt"}), CrLf({"cntr = 1"})}, 2},
        {"in a remark", "LIMIT", {CrLf({"Global Limit"}), CrLf({"' raise the limit"})}, 2},
        {"overlapping hits", "AA", {CrLf({"AAA"})}, 2},
        {"several rows", "X", {CrLf({"x"}), CrLf({"x x"}), CrLf({""})}, 3},
        {"empty brackets search the open one", "X()", {CrLf({"Global X(), Y", "X(1) = 0"})}, 2},
        {"empty name", "", {CrLf({"anything"})}, 0},
        {"the code is trimmed of blanks", " B", {" B\r\n", "A B\r\n"}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(UsesOfGlobal(c.name, c.codes), c.uses) << c.what;
}

TEST(CountUses, CountsTheOtherRowsThatMentionAProcedure) {
    // Lonely's own row does not count, so its 1 comes from the remark in the last row. Caller
    // names Helper twice but is one row. The two Callers mention each other, which gives each a 1.
    const project::Project project = ProjectOf({
        {"Module1.bas", "Sub Lonely", CrLf({"Sub Lonely()", "    Lonely", "End Sub"})},
        {"Module1.bas", "Sub Helper", CrLf({"Sub Helper()", "End Sub"})},
        {"Module1.bas", "Sub Caller", CrLf({"Sub Caller()", "    helper: HELPER", "End Sub"})},
        {"Form1.frm", "Sub Caller", CrLf({"Sub Caller()", "End Sub"})},
        {"", "", CrLf({"' lonely"})},
    });
    analysis::CandidateTables tables;
    tables.procedures = analysis::CollectProcedures(project.procedures);
    analysis::CountUses(analysis::TrimmedCode(project.procedures), tables);
    std::vector<std::int64_t> uses;
    for (const analysis::Candidate& c : tables.procedures) uses.push_back(c.uses);
    // A row without a key is searched too; rows count, not hits.
    EXPECT_EQ(uses, (std::vector<std::int64_t>{1, 1, 1, 1}));
}

// A declaration is itself one hit, so it may go with a count of 1, a procedure only with 0. MAIN
// protects a name even from inside, as in DOMAINTENANCE, and an empty name is not removable
// although its count is 0.
TEST(Removable, ProceduresNeedNoUseAndNoMain) {
    EXPECT_TRUE(analysis::IsRemovableProcedure({"FOO", 1, 0}));
    EXPECT_FALSE(analysis::IsRemovableProcedure({"FOO", 1, 1}));
    EXPECT_FALSE(analysis::IsRemovableProcedure({"MAIN", 1, 0}));
    EXPECT_FALSE(analysis::IsRemovableProcedure({"DOMAINTENANCE", 1, 0}));
    EXPECT_TRUE(analysis::IsRemovableDeclaration({"X", 1, 1}));
    EXPECT_FALSE(analysis::IsRemovableDeclaration({"X", 1, 2}));
    EXPECT_FALSE(analysis::IsRemovableDeclaration({"", 1, 0}));
}

}  // namespace
