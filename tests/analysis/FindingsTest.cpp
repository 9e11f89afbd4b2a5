/*
 * Runs the whole counsel on projects on disk and checks the findings made from it: against the
 * text report, against exact rows and places, in their output formats, and against the source
 * files themselves. FindingsOf is the common path, from opening a project through the run and the
 * symbol index to the findings. The remaining helpers bring two spellings of the same thing to one
 * form, so that lists can be compared whole and in order.
 */
#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "analysis/Findings.h"
#include "analysis/FindingsFormats.h"
#include "cli/BatchSession.h"
#include "host/local/LocalFileSystem.h"
#include "index/Statements.h"
#include "index/SymbolIndex.h"
#include "base/Utf8.h"
#include "project/RootedPaths.h"
#include "project/SourcePaths.h"
#include "support/NameSoup.h"
#include "support/ProjectFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

using namespace quillbox;
using analysis::Finding;
using analysis::FindingKind;

// A fixed stamp, so that the report does not depend on the clock.
const reports::ReportStamp kStamp{"03-14-2026", "09:30"};

// The session must have opened the project before the run and the index read it. The report of the
// same run is copied out only when the caller passes a string for it, so both results describe one
// state of the project.
std::vector<Finding> FindingsOf(const std::string& path, std::string* report = nullptr) {
    cli::BatchSession session;
    session.open(path);
    host::LocalFileSystem files;
    analysis::CounselProgress silent;
    const analysis::CounselResult run = analysis::RunCounsel(session.project(), files, kStamp, silent);
    if (report) *report = run.report;
    // The project's folder as the root: the fixtures' names do not depend on the checkout.
    const project::RootedPaths paths(files, project::FolderOf(path), session.project().loadedSources);
    // The findings join the run's result with an index built from the same project and files;
    // names and places can only agree because both see the same sources.
    return analysis::CounselFindings(session.project(), run, index::IndexProject(session.project(), files), paths);
}

// Brings path separators to one form, as the report's lines may hold backslashes where a finding's
// file has slashes.
std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which bytes above 0x7F are where char is signed.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The report's item lines, and the same lines made from the first-tier findings.
std::pair<std::vector<std::string>, std::vector<std::string>> ReportAndFindingLines(const std::string& path,
                                                                                   const std::string& folder) {
    // Both lists are built from one run: listed by taking the report's text apart, found by
    // writing the first-tier findings the way the report would.
    std::string report;
    const std::vector<Finding> findings = FindingsOf(path, &report);
    std::vector<std::string> listed;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // The report's lines end in CR LF and getline removes only the LF; a CR left behind would
        // make each comparison fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A tab marks an item line. The date line has one too, between date and time or elsewhere,
        // and is no item, so it is excluded by its start.
        if (line.find('\t') != std::string::npos && !line.starts_with("Date: ")) listed.push_back(Slashed(line));
        else if (line.starts_with("File ")) {
            // The report spells the file as the project does; a finding names it as it is on disk.
            const std::string path = line.substr(5, line.find(" not referred") - 5);
            // A file that cannot be found becomes a text that no finding produces, so the
            // comparison fails visibly instead of the line being lost.
            listed.push_back("File " + host::LocalFileSystem().nameOnDisk(path).value_or("not on disk"));
        }
    }
    std::vector<std::string> found;
    for (const Finding& f : findings) {
        // Second-tier findings are used only by removable code; the report has no line for them,
        // so they must not enter the comparison.
        if (f.tier != 1) continue;
        switch (f.kind) {
        // A finding's file is relative to the project's folder, the report's path is not, hence
        // the folder in front.
        case FindingKind::OrphanFrx: found.push_back("File " + Slashed(folder) + f.file); break;
        case FindingKind::LocalVariable:
        case FindingKind::Variable:
            // A module variable can stand in the report in two ways: with "(declarations)" as its
            // place and its name as written, or as a plain item in capitals without a place. The
            // report itself is searched to tell which form to expect.
            if (f.procedure.empty() && f.kind == FindingKind::Variable && f.line > 0 &&
                report.find(f.name + "\t(declarations)") != std::string::npos) {
                found.push_back(f.name + "\t(declarations)\t" + f.file);
                break;
            }
            // A local variable's line has three columns, with the procedure in the middle and the
            // name as written.
            if (f.kind == FindingKind::LocalVariable) {
                found.push_back(f.name + "\t" + f.procedure + "\t" + f.file);
                break;
            }
            // What is left is a module variable without a "(declarations)" line, which is listed
            // like the other kinds.
            [[fallthrough]];
        default: found.push_back(Upper(f.name) + "\t" + f.file);
        }
    }
    // The report names a local variable's procedure as recorded ("Sub ForgottenHelper").
    for (std::string& line : listed) {
        // The tab is part of the keyword searched for, so a match can only be at the start of a
        // column. Erasing from at + 1 keeps that tab: "x\tSub Foo" loses the four characters "Sub
        // " and becomes "x\tFoo", as the finding has it.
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
        // Two empty lists would be equal as well, so each project must have something to report.
        EXPECT_FALSE(listed.empty()) << file;
    }
}

using Row = std::tuple<std::string, std::string, std::string, std::uint32_t, std::string, std::string, bool, int>;

// Puts a finding into a tuple, which can be compared as a whole. The kind's word is looked up by
// the enumerator's value, so the table of names must keep the order of the enumeration.
Row RowOf(const Finding& f) {
    return {std::string(analysis::kFindingKindNames[static_cast<std::size_t>(f.kind)]), f.name, f.file, f.line,
            f.procedure, std::string(f.reason), f.note, f.tier};
}

TEST(Findings, NamesAsWrittenFileLinesTiersAndNotes) {
    quillbox::testing::TempFolder folder;
    // OleDll makes this an ActiveX project, in which a Public member of a class may have callers
    // outside; that is why Api comes out as a note.
    folder.write("Lib.vbp", quillbox::testing::CrLf({"Type=OleDll", "Module=M; M.bas", "Class=Shape; Shape.cls", "Name=\"Lib\""}));
    // StartHere calls Middle, Middle calls Last, and Last uses Only_In_C. Nothing calls StartHere,
    // so it is first tier and the three behind it are second tier. Shared is absent from the
    // result although the unused Helper calls it, because Main calls it too. The \xe9 is a
    // Windows-1252 byte, which the finding must give as UTF-8.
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

// kind, name, line, column, resolved uses, tier
using Place = std::tuple<std::string, std::string, std::uint32_t, std::uint32_t, std::int64_t, int>;

TEST(Findings, StandAtTheNamesTheIndexHoldsAndCountTheUsesItResolvesFromCodeThatStays) {
    std::vector<Place> places;
    // Uses from removable code are not counted, which is why Helper has 0 although Forgotten calls
    // it. A use that the index resolves does not lift a finding out of the first tier: count has
    // two and stays there.
    for (const Finding& f : FindingsOf(std::string(QUILLBOX_FIXTURES_DIR) + "/live/Live.vbp"))
        places.emplace_back(std::string(analysis::kFindingKindNames[static_cast<std::size_t>(f.kind)]), f.name, f.line,
                            f.column, f.resolvedUses, f.tier);
    const std::vector<Place> expected = {
        {"declaration", "GetTickCount", 3, 26, 0, 1},
        {"constant", "UNUSED_C", 4, 14, 0, 1},
        {"procedure", "Forgotten", 15, 5, 0, 1},  // its header, not the remark above it
        {"local variable", "count", 6, 9, 2, 1},  // used as COUNT, which the text rule does not see
        {"local variable", "spare", 6, 24, 0, 1},
        {"local variable", "ghost", 9, 0, 0, 1},  // declared only in a remark: no symbol, the line stays
        {"local variable", "caf\xc3\xa9", 10, 9, 0, 1},
        {"local variable", "unusedToo", 10, 23, 0, 1},  // after "café": UTF-16 units, not bytes
        {"variable", "mHits", 6, 5, 1, 1},              // used as MHITS in Form_Load
        {"procedure", "Helper", 18, 5, 0, 2},           // called only from Forgotten, itself removable
    };
    EXPECT_EQ(places, expected);
}

TEST(Findings, JsonAndSarifCarryTheResolvedUsesAndSarifTheColumnWhileCsvKeepsItsColumns) {
    Finding used;
    used.kind = FindingKind::LocalVariable;
    used.name = "count", used.file = "M.bas", used.procedure = "Main", used.reason = analysis::kNoReference;
    used.line = 6, used.column = 9, used.resolvedUses = 2;
    // Copied after the shared fields are set, so the two findings differ only in name, line,
    // column and uses. Column 0 stands for no known place in the line.
    Finding unplaced = used;
    unplaced.name = "ghost", unplaced.line = 9, unplaced.column = 0, unplaced.resolvedUses = 0;
    const std::vector<Finding> findings = {used, unplaced};

    // A finding with no resolved uses gets no properties object at all, rather than one holding 0.
    EXPECT_EQ(analysis::FindingsDocument(findings, analysis::FindingsFormat::Json, {{}, {}, "/src"}),
              "{\"findings\": [{\"kind\": \"local variable\", \"name\": \"count\", \"file\": \"M.bas\", \"line\": 6, "
              "\"procedure\": \"Main\", \"reason\": \"no reference found\", \"level\": \"removable\", \"tier\": 1, "
              "\"properties\": {\"resolvedUses\": 2}}, {\"kind\": \"local variable\", \"name\": \"ghost\", \"file\": "
              "\"M.bas\", \"line\": 9, \"procedure\": \"Main\", \"reason\": \"no reference found\", \"level\": "
              "\"removable\", \"tier\": 1}]}\n");
    EXPECT_EQ(analysis::FindingsDocument(findings, analysis::FindingsFormat::Csv, {{}, {}, "/src"}),
              "kind,name,file,line,procedure,reason,level,tier\n"
              "local variable,count,M.bas,6,Main,no reference found,removable,1\n"
              "local variable,ghost,M.bas,9,Main,no reference found,removable,1\n");
    // Only the pieces that matter here are looked for. The last one shows that a finding with
    // column 0 has a region of just its line, without a startColumn.
    const std::string sarif = analysis::FindingsDocument(findings, analysis::FindingsFormat::Sarif, {{}, {}, "/src"});
    for (const char* piece : {"\"columnKind\": \"utf16CodeUnits\", \"results\"",
                              "\"region\": {\"startLine\": 6, \"startColumn\": 9}",
                              "\"level\": \"removable\", \"tier\": 1, \"resolvedUses\": 2}",
                              "\"region\": {\"startLine\": 9}}"})
        EXPECT_NE(sarif.find(piece), std::string::npos) << piece;
    // First and last occurrence being the same means there is exactly one; that there is one at
    // all follows from the pieces above.
    EXPECT_EQ(sarif.find("resolvedUses"), sarif.rfind("resolvedUses"));  // the unused one has none
}

// The text of a 1-based line of a file, as UTF-8: kept when it is, else read as Windows-1252.
std::string LineOfFile(const std::string& path, std::uint32_t number) {
    // Binary mode leaves the bytes as they are on every platform, so the CR is removed by hand
    // below.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // The condition does all the work: after the loop, line holds the last line read, which is the
    // wanted one when the file is long enough.
    for (std::uint32_t n = 0; n < number && std::getline(in, line); ++n) {}
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return text::CodeAsUtf8(line);
}

// The UTF-8 text from the 1-based column counted in UTF-16 units.
std::string FromUtf16Column(const std::string& utf8, std::uint32_t column) {
    std::size_t at = 0;
    // Columns start at 1, so units does too. In "café x" column 6 is the x: é is one unit but two
    // bytes, so the walk ends at byte 6, not 5. A column beyond the text gives an empty string.
    for (std::uint32_t units = 1; units < column && at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // A lead byte from 0xF0 starts a four-byte character, which takes a surrogate pair, two
        // units, in UTF-16.
        units += lead >= 0xF0 ? 2 : 1;
        // Steps over the lead byte and its continuation bytes, so that at stays on the start of a
        // character.
        for (++at; at < utf8.size() && text::IsUtf8Continuation(utf8[at]);) ++at;
    }
    return utf8.substr(at);
}

TEST(Findings, EveryColumnGivenPointsAtTheNameInTheFileAsWritten) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const quillbox::testing::TempFolder folder;
        const std::string path = quillbox::testing::WriteSoupProject(folder, seed, 12);
        const std::string projectFolder = project::FolderOf(path);
        int placed = 0;
        for (const Finding& f : FindingsOf(path)) {
            // Findings without a column claim no place, so there is nothing to compare.
            if (f.column == 0) continue;
            ++placed;
            // The index's name: without brackets and type suffix, a whole word.
            const std::string name(index::BareName(f.name));
            const std::string rest = FromUtf16Column(LineOfFile(projectFolder + f.file, f.line), f.column);
            // Matching the first letters is not enough: a column pointing at Total1 must not pass
            // for the name Total.
            const bool wordEnds = rest.size() == name.size() || !std::isalnum(static_cast<unsigned char>(rest[name.size()]));
            EXPECT_TRUE(Upper(rest.substr(0, name.size())) == Upper(name) && wordEnds)
                << f.name << " at " << f.file << ":" << f.line << ":" << f.column << ": " << rest;
        }
        // Without this, a seed whose findings all lack a column would pass without having checked
        // anything.
        EXPECT_GT(placed, 0);
    }
}

}  // namespace
