/*
 * Compares the structured findings with the text report and pins their fields. Both tests open a
 * project in a BatchSession, run RunCounsel and hand project and result to CounselFindings. The
 * first turns first-tier findings back into report lines and demands the same lines in the same
 * order. The second writes a small library project and checks the fields of each finding, second
 * tier included.
 */
#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "analysis/Findings.h"
#include "cli/BatchSession.h"
#include "host/local/LocalFileSystem.h"
#include "support/ProjectFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

namespace {

using namespace quillbox;
using analysis::Finding;
using analysis::FindingKind;

const reports::ReportStamp kStamp{"03-14-2026", "09:30"};

// The session ends with this call while the findings are used afterwards, so a Finding must not
// hold views into the project. `report` is filled only when the caller passes a string.
std::vector<Finding> FindingsOf(const std::string& path, std::string* report = nullptr) {
    cli::BatchSession session;
    session.open(path);
    host::LocalFileSystem files;
    analysis::CounselProgress silent;
    const analysis::CounselResult run = analysis::RunCounsel(session.project(), files, kStamp, silent);
    if (report) *report = run.report;
    return analysis::CounselFindings(session.project(), run);
}

// Report paths can mix both kinds of slash, so both sides are brought to one form before
// comparing.
std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 can be in a plain char.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The report's item lines, and the same lines made from the first-tier findings.
std::pair<std::vector<std::string>, std::vector<std::string>> ReportAndFindingLines(const std::string& path,
                                                                                   const std::string& folder) {
    std::string report;
    const std::vector<Finding> findings = FindingsOf(path, &report);
    std::vector<std::string> listed;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed and leaves the carriage return of each CRLF behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Item lines are told by their tab, but the date line has one too, before "Time:", and
        // must be left out. Orphan lines have no tab and are known by their opening word; only the
        // path is kept.
        if (line.find('\t') != std::string::npos && !line.starts_with("Date: ")) listed.push_back(Slashed(line));
        else if (line.starts_with("File ")) listed.push_back(Slashed(line.substr(0, line.find(" not referred"))));
    }
    std::vector<std::string> found;
    for (const Finding& f : findings) {
        // The report has no lines for later tiers.
        if (f.tier != 1) continue;
        switch (f.kind) {
        case FindingKind::OrphanFrx: found.push_back("File " + Slashed(folder) + f.file); break;
        case FindingKind::LocalVariable:
        case FindingKind::Variable:
            // A variable outside any procedure can stand in either of two report sections. The
            // report itself decides: if it lists the name with "(declarations)", the line takes
            // the form of the variables section.
            if (f.procedure.empty() && f.kind == FindingKind::Variable && f.line > 0 &&
                report.find(f.name + "\t(declarations)") != std::string::npos) {
                found.push_back(f.name + "\t(declarations)\t" + f.file);
                break;
            }
            if (f.kind == FindingKind::LocalVariable) {
                found.push_back(f.name + "\t" + f.procedure + "\t" + f.file);
                break;
            }
            // Other variables are listed among the constants, so they take the same form as
            // constants, declares and procedures: name in capitals and file.
            [[fallthrough]];
        default: found.push_back(Upper(f.name) + "\t" + f.file);
        }
    }
    // The report names a local variable's procedure as recorded ("Sub ForgottenHelper").
    for (std::string& line : listed) {
        // Each keyword is written with its leading tab, so it matches only at the start of a
        // column. The erase leaves that tab: "n\tSub Foo\tM.bas" becomes "n\tFoo\tM.bas".
        for (const char* keyword : {"\tSub ", "\tFunction ", "\tProperty Get ", "\tProperty Let ", "\tProperty Set "})
            if (const std::size_t at = line.find(keyword); at != std::string::npos)
                line.erase(at + 1, std::string(keyword).size() - 1);
    }
    return {listed, found};
}

TEST(Findings, EveryReportItemIsAFindingOfTheFirstTierInItsOrder) {
    const std::vector<std::pair<std::string, std::string>> projects = {
        {QUILLBOX_EXAMPLES_DIR, "StockKeeper.vbp"},
        {std::string(QUILLBOX_FIXTURES_DIR) + "/vb3", "INVOICE.MAK"},
        {std::string(QUILLBOX_FIXTURES_DIR) + "/vb6", "Orders.vbp"},
        {std::string(QUILLBOX_FIXTURES_DIR) + "/handlers", "Handlers.vbp"}};
    for (const auto& [folder, file] : projects) {
        const auto [listed, found] = ReportAndFindingLines(folder + "/" + file, folder + "/");
        EXPECT_EQ(found, listed) << file;
        // Two empty lists would compare equal, so each project must have something to list.
        EXPECT_FALSE(listed.empty()) << file;
    }
}

using Row = std::tuple<std::string, std::string, std::string, std::uint32_t, std::string, std::string, bool, int>;

// The kind's number is the index into kFindingKindNames, so that array must keep the order of the
// enum. A tuple gives comparison of all fields at once.
Row RowOf(const Finding& f) {
    return {std::string(analysis::kFindingKindNames[static_cast<std::size_t>(f.kind)]), f.name, f.file, f.line,
            f.procedure, std::string(f.reason), f.note, f.tier};
}

// StartHere calls Middle, Middle calls Last, and Last uses Only_In_C. Nothing calls StartHere, so
// it is first tier and the three behind it are second tier. Shared is not listed, because Main
// calls it besides the unused Helper.
TEST(Findings, NamesAsWrittenFileLinesTiersAndNotes) {
    quillbox::testing::TempFolder folder;
    // The OleDll type is what gives the public Api of the class its note; the public procedures of
    // M.bas get none.
    folder.write("Lib.vbp", quillbox::testing::CrLf({"Type=OleDll", "Module=M; M.bas", "Class=Shape; Shape.cls", "Name=\"Lib\""}));
    // Expected line numbers count from 1 in the file, with the Attribute and blank lines included,
    // so Gone is at 4. The single byte \xe9 in Caf\xe9 comes back as the two bytes of UTF-8.
    folder.write("M.bas", quillbox::testing::CrLf({"Attribute VB_Name = \"M\"", "Global Const Only_In_C = 3", "",
                                         "Global Gone%", "Sub StartHere()", "", "    Middle", "End Sub", "",
                                         "Private Sub Middle()", "    Dim unused As Long", "    Last", "End Sub",
                                         "Sub Last()", "    x = Only_In_C", "End Sub", "Sub Caf\xe9()", "End Sub",
                                         "Sub Main()", "    Shared", "End Sub", "Sub Shared()", "End Sub",
                                         "Sub Helper()", "    Shared", "End Sub"}));
    folder.write("Shape.cls", quillbox::testing::CrLf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"Shape\"",
                                             "Public Function Api() As Long", "End Function",
                                             "Private Sub Hidden()", "End Sub", "Public Property Get Item() As Long",
                                             "Attribute Item.VB_UserMemId = 0", "End Property"}));
    std::vector<Row> rows;
    for (const Finding& f : FindingsOf((folder.path() / "Lib.vbp").string())) rows.push_back(RowOf(f));
    const std::string none = "no reference found", users = "used only by code that is itself removable";
    // First-tier findings come first, in the order of the report, then the second tier along the
    // chain of uses. The local variable is first tier although its procedure, Middle, is second.
    const std::vector<Row> expected = {
        {"variable", "Gone", "M.bas", 4, "", none, false, 1},
        {"procedure", "StartHere", "M.bas", 5, "", none, false, 1},
        {"procedure", "Caf\xc3\xa9", "M.bas", 17, "", none, false, 1},
        {"procedure", "Helper", "M.bas", 24, "", none, false, 1},
        {"procedure", "Api", "Shape.cls", 5, "", "Public in an ActiveX project", true, 1},
        {"procedure", "Hidden", "Shape.cls", 7, "", none, false, 1},
        {"procedure", "Item", "Shape.cls", 9, "", "called by VB itself", true, 1},
        {"local variable", "unused", "M.bas", 11, "Middle", none, false, 1},
        {"procedure", "Middle", "M.bas", 10, "", users, false, 2},
        {"procedure", "Last", "M.bas", 14, "", users, false, 2},
        {"constant", "Only_In_C", "M.bas", 2, "", users, false, 2},
    };
    EXPECT_EQ(rows, expected);
}

}  // namespace
