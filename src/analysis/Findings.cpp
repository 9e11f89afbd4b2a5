/*
 * Turns the tables of a finished CodeCounsel run into a list of findings, each with its file, line
 * and reason. FindingsBuilder first lists the candidates that nothing uses and the orphan graphics
 * files, then adds a second tier: names used only by procedures already found removable. That
 * second step reads the rows marked while the procedures were listed, so the order in build()
 * matters. The finished list is then passed to PlaceFindingsOnIndex together with the symbol
 * index.
 */
#include "analysis/Findings.h"

#include "analysis/FindingsOnIndex.h"
#include "analysis/TypeSuffix.h"
#include "analysis/UsageCounts.h"
#include "analysis/VariableCollector.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "project/Project.h"
#include "project/ProjectFileReader.h"
#include "project/RootedPaths.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::analysis {

// The order is that of kFindingRules, which RuleOf indexes by FindingKind; keep the two arrays in
// step.
const std::array<std::string_view, 6> kFindingKindNames = {"declaration", "constant",       "variable",
                                                           "procedure",   "local variable", "orphan FRX file"};

namespace {

using project::ProcedureRow;
using project::RowNumber;
using text::kCrLf;
constexpr auto npos = std::string_view::npos;

// The 0-based line of the code text that the offset falls in.
std::uint32_t LineIndexAt(std::string_view code, std::size_t offset) {
    // Counts the line ends that start before the offset: in "ab", CR LF, "cd", offset 1 gives 0
    // and offset 4 gives 1.
    std::uint32_t index = 0;
    for (std::size_t at = code.find(kCrLf); at != npos && at < offset; at = code.find(kCrLf, at + 2)) ++index;
    return index;
}

// The code text's lines, without their CR LF.
std::vector<std::string_view> Lines(std::string_view code) {
    // Empty lines in the middle are kept, but a closing CR LF adds no empty line after it, and
    // empty code gives no lines.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < code.size();) {
        const std::size_t end = std::min(code.find(kCrLf, start), code.size());
        lines.push_back(code.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The code text's line at the 0-based index, without its CR LF; empty past the last.
std::string_view LineAt(std::string_view code, std::uint32_t index) {
    std::size_t start = 0;
    for (; index > 0 && start < code.size(); --index) start = std::min(code.find(kCrLf, start), code.size()) + 2;
    // Skipping past a last line without CR LF leaves start two beyond the end, where substr would
    // throw.
    if (start >= code.size()) return {};
    return code.substr(start, std::min(code.find(kCrLf, start), code.size()) - start);
}

// Overlapping matches count, as the search resumes one character on: "AA" occurs twice in "AAA".
// An empty name counts as 0.
std::int64_t Occurrences(std::string_view text, std::string_view name) {
    std::int64_t count = 0;
    for (std::size_t at = text.find(name); !name.empty() && at != npos; at = text.find(name, at + 1)) ++count;
    return count;
}

// Classes, controls and documents: what an ActiveX project shows to other programs.
bool IsClassLike(std::string_view file) {
    const std::string_view kind = text::LastChars(file, 4);
    return text::EqualsIgnoringCase(kind, ".cls") || text::EqualsIgnoringCase(kind, ".ctl") ||
           text::EqualsIgnoringCase(kind, ".dob");
}

// A header without a modifier declares a Public procedure.
bool IsPublicHeader(std::string_view header) {
    // The tests are case-sensitive and look only at the first word, so "Friend Function" and
    // "Private Sub" are not public.
    header = text::TrimBlanks(header);
    return header.starts_with("Public ") || header.starts_with("Sub ") || header.starts_with("Function ") ||
           header.starts_with("Property ") || header.starts_with("Static ");
}

// Builds the findings of one run. It keeps references to its arguments, which must outlive it, and
// build() moves the list out, so a builder serves for one call.
class FindingsBuilder {
public:
    // removableRows_ has one element more than there are rows, so that a row number serves as the
    // index up to and including rowCount().
    FindingsBuilder(const project::Project& project, const CounselResult& run, const project::RootedPaths& paths,
                    const RowsOfActiveX& activeX)
        : table_(project.procedures), run_(run), paths_(paths), activeX_(activeX),
          removableRows_(static_cast<std::size_t>(std::max<RowNumber>(project.procedures.rowCount(), 0)) + 1) {}

    std::vector<Finding> build() {
        const CandidateTables& tables = run_.tables;
        addEach(tables.declares, IsRemovableDeclaration, [&](const Candidate& c) { return declared(c, true, 1); });
        addEach(tables.globals, IsRemovableDeclaration, [&](const Candidate& c) { return declared(c, false, 1); });
        // Remembers where the procedures' findings begin. addEach appends one finding for each
        // listed candidate, in table order, so the loop below can walk both lists together using
        // the same test.
        std::size_t next = findings_.size();
        addEach(tables.procedures, IsRemovableProcedure, [&](const Candidate& c) { return procedure(c, 1); });
        // A procedure reported as a note may still be called from outside the project, so its row
        // is not marked and what it uses does not enter the second tier through it.
        for (const Candidate& c : tables.procedures)
            if (IsRemovableProcedure(c) && !findings_[next++].note) removableRows_[c.row] = true;
        addEach(tables.variables, IsRemovableDeclaration, [&](const Candidate& c) { return variable(c); });
        addOrphans();
        addSecondTier();
        return std::move(findings_);
    }

private:
    // The finding of each candidate that is listed, in order, made on every processor.
    template <typename Make>
    void addEach(const std::vector<Candidate>& candidates, bool (*listed)(const Candidate&), const Make& make) {
        // This runs on several threads at once, so make may only read the builder's state;
        // findings_ grows after the parts have been joined.
        const auto add = [&](std::size_t i, std::vector<Finding>& out) {
            if (listed(candidates[i])) out.push_back(make(candidates[i]));
        };
        std::vector<Finding> found = JoinedInOrder<Finding>(candidates.size(), add);
        findings_.insert(findings_.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }

    // Fills in what the located kinds share. lineIndex counts from 0 within the row's code and is
    // converted to a line of the source file; kNoReference stands until a caller puts another
    // reason in its place.
    Finding located(FindingKind kind, std::string_view name, RowNumber row, std::uint32_t lineIndex) const {
        const ProcedureRow& r = table_.row(row);
        Finding finding;
        finding.kind = kind;
        finding.name = text::CodeAsUtf8(name);
        finding.file = paths_.nameOfSource(project::FileOfKey(r.key));
        finding.line = r.lines.fileLine(lineIndex);
        finding.reason = kNoReference;
        finding.row = row;
        return finding;
    }

    // A Declare or a global: the name as written where the collector found it.
    Finding declared(const Candidate& c, bool declare, int tier) const {
        const std::string_view code = table_.row(c.row).code;
        // c.at counts from the first character that is not a space. In "  Declare Sub Foo", lead
        // is 2 and an at of 12 gives offset 14, the F of Foo. Both limits keep substr within the
        // code, even when it is all spaces.
        const std::size_t lead = std::min(code.find_first_not_of(' '), code.size());
        const std::size_t at = std::min(lead + c.at, code.size());
        const std::uint32_t index = LineIndexAt(code, at);
        const std::string_view line = LineAt(code, index);
        const std::string upperLine = text::UpperAscii(line);
        FindingKind kind = FindingKind::Declaration;
        if (!declare) kind = text::Contains(upperLine, "CONST ") ? FindingKind::Constant : FindingKind::Variable;
        // The name is cut from the code to keep its spelling there; c.name gives only the length.
        Finding finding = located(kind, code.substr(at, c.name.size()), c.row, index);
        finding.tier = tier;
        const std::string_view statement = text::TrimBlanks(upperLine);
        if (!declare && activeX_(table_.row(c.row)) && IsClassLike(finding.file) &&
            (statement.starts_with("PUBLIC ") || statement.starts_with("GLOBAL ")))
            markNote(finding, kPublicInActiveX);
        return finding;
    }

    Finding procedure(const Candidate& c, int tier) const {
        const ProcedureRow& row = table_.row(c.row);
        const std::string recorded = project::NameOfKey(row.key);
        const std::string_view name = text::TrimBlanks(StripTypeSuffix(project::SearchName(recorded)));
        Finding finding = located(FindingKind::Procedure, name, c.row, 0);
        finding.tier = tier;
        // Without a CR LF, find returns npos and substr takes the whole code as the header.
        const std::string_view header = std::string_view(row.code).substr(0, row.code.find(kCrLf));
        // The VB_UserMemId test comes first, so a procedure that meets both conditions gets the
        // reason kCalledByVb.
        if (namedByUserMemId(row.code, name)) markNote(finding, kCalledByVb);
        else if (activeX_(row) && IsClassLike(finding.file) && IsPublicHeader(header)) markNote(finding, kPublicInActiveX);
        return finding;
    }

    // A local or form-level variable: the first Dim line of its row that declares it.
    Finding variable(const Candidate& c) const {
        const ProcedureRow& row = table_.row(c.row);
        const std::string recorded = project::NameOfKey(row.key);
        // A row whose recorded name contains "declarations)" holds form-level variables; any other
        // row is taken as a procedure with locals.
        const bool local = !text::Contains(recorded, "declarations)");
        const std::vector<std::string_view> lines = Lines(row.code);
        // Stays 0, the row's first line, when no line declares the name.
        std::uint32_t index = 0;
        for (std::uint32_t k = 0; k < lines.size(); ++k) {
            std::vector<std::string> names = DimNames(lines[k], local ? DimRule::Local : DimRule::Form);
            for (std::string& name : names)
                if (local) name = std::string(StripTypeSuffix(name));
            if (std::find(names.begin(), names.end(), c.name) != names.end()) {
                index = k;
                break;
            }
        }
        Finding finding = located(local ? FindingKind::LocalVariable : FindingKind::Variable, c.name, c.row, index);
        if (local) finding.procedure = text::CodeAsUtf8(text::TrimBlanks(project::SearchName(recorded)));
        return finding;
    }

    static void markNote(Finding& finding, std::string_view reason) {
        finding.note = true;
        finding.reason = reason;
    }

    // An "Attribute NAME.VB_UserMemId = ..." line in the procedure: VB calls it itself.
    // Most procedures hold no such attribute at all.
    static bool namedByUserMemId(std::string_view code, std::string_view name) {
        constexpr std::string_view kAttribute = ".VB_UserMemId";
        // Avoids building the wanted text and splitting the code into lines when the attribute is
        // absent.
        if (text::FindIgnoringCase(code, kAttribute) == npos) return false;
        // For a procedure Item, a line such as "Attribute Item.VB_UserMemId = 0" matches: the line
        // is trimmed, its start is compared and case is ignored.
        const std::string wanted = "Attribute " + std::string(name) + std::string(kAttribute);
        for (std::string_view line : Lines(code))
            if (text::StartsWithIgnoringCase(text::TrimBlanks(line), wanted)) return true;
        return false;
    }

    void addOrphans() {
        // These must match the wording of the orphan messages exactly, since lines of any other
        // form are skipped. From "File C:\APP\A.FRX not referred to by FRM file" the path
        // C:\APP\A.FRX remains.
        static constexpr std::string_view kStart = "File ", kEnd = " not referred to by FRM file";
        for (std::string_view line : Lines(run_.orphanText)) {
            if (!line.starts_with(kStart) || !line.ends_with(kEnd)) continue;
            const std::string_view path = line.substr(kStart.size(), line.size() - kStart.size() - kEnd.size());
            Finding finding;
            finding.kind = FindingKind::OrphanFrx;
            finding.file = paths_.nameOf(path);
            // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole file name
            // is kept.
            finding.name = finding.file.substr(finding.file.rfind('/') + 1);
            finding.reason = kNoReference;
            findings_.push_back(std::move(finding));
        }
    }

    // True when every row other than own that holds the name is a removable procedure.
    bool onlyRemovableHolders(std::size_t name, RowNumber own) const {
        // Stays false when no other row holds the name, so a name without outside users does not
        // pass as one used by removable procedures.
        bool any = false;
        for (const std::uint32_t row : run_.holders.holders(name)) {
            if (row == own) continue;
            if (!removableRows_[row]) return false;
            any = true;
        }
        return any;
    }

    void addSecondTier() {
        const CandidateTables& tables = run_.tables;
        // Holders are looked up by one running number over declares, globals and procedures, in
        // that order: with 3 declares and 2 globals, the first procedure is number 5.
        const std::size_t firstProcedure = tables.declares.size() + tables.globals.size();
        std::vector<bool> listed(tables.procedures.size());
        for (std::size_t i = 0; i < tables.procedures.size(); ++i)
            listed[i] = IsRemovableProcedure(tables.procedures[i]);
        // Repeats until a pass adds nothing, because each newly marked row can free the procedures
        // it calls. If unused A calls B, B calls C, and C stands before B in the table, the first
        // pass adds B, the second C, and the third ends the loop. Procedures that only call each
        // other are not added, as neither row is marked first.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < tables.procedures.size(); ++i) {
                const Candidate& c = tables.procedures[i];
                if (listed[i] || text::Contains(c.name, "MAIN") || !onlyRemovableHolders(firstProcedure + i, c.row))
                    continue;
                listed[i] = true;
                findings_.push_back(procedure(c, 2));
                findings_.back().reason = findings_.back().note ? findings_.back().reason : kOnlyRemovableUsers;
                if (!findings_.back().note) removableRows_[c.row] = true;
                grew = true;
            }
        }
        // Runs after the procedures have settled, so every removable row is already marked.
        std::size_t name = 0;
        for (const auto* declared : {&tables.declares, &tables.globals}) {
            for (const Candidate& c : *declared) {
                // Counted before any continue, so the number stays in step with the candidate's
                // place.
                const std::size_t index = name++;
                if (IsRemovableDeclaration(c) || !onlyRemovableHolders(index, c.row)) continue;
                // Its own row holds only the declaration.
                const std::string own = text::UpperAscii(text::TrimBlanks(table_.row(c.row).code));
                // onlyRemovableHolders ignores the name's own row, so a second occurrence there,
                // which may be a use, has to be ruled out here.
                if (Occurrences(own, SearchedName(c.name)) != 1) continue;
                // The loop variable hides the method of the same name, hence this->.
                Finding finding = this->declared(c, declared == &tables.declares, 2);
                if (!finding.note) finding.reason = kOnlyRemovableUsers;
                findings_.push_back(std::move(finding));
            }
        }
    }

    const project::ProcedureTable& table_;
    const CounselResult& run_;
    const project::RootedPaths& paths_;
    const RowsOfActiveX& activeX_;
    std::vector<bool> removableRows_;  // by row
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CounselFindings(const project::Project& project, const CounselResult& run,
                                     const index::SymbolIndex& index, const project::RootedPaths& paths) {
    // Asked once for the project, so every row gets the same answer.
    const bool activeX = project::IsActiveXProject(project);
    return CounselFindings(project, run, index, paths, [activeX](const project::ProcedureRow&) { return activeX; });
}

std::vector<Finding> CounselFindings(const project::Project& project, const CounselResult& run,
                                     const index::SymbolIndex& index, const project::RootedPaths& paths,
                                     const RowsOfActiveX& activeX) {
    std::vector<Finding> findings = FindingsBuilder(project, run, paths, activeX).build();
    // Works on the finished list in place, so it has to follow build(), second tier included.
    PlaceFindingsOnIndex(findings, project.procedures, index);
    return findings;
}

}  // namespace quillbox::analysis
