/*
 * Turns what the analyses find in one served project into protocol diagnostics, kept as JSON lists
 * by file path. The kept model is brought to the snapshot first, because the counsel run reads it,
 * and each served path is given an empty list. Counsel's findings and unended procedures are then
 * appended to those lists, while check's go into a second map that exists only when the disk was
 * checked. Files hands the helpers the project, the model and the client's units. The memory
 * passed in carries the model and the unended procedures from one call to the next.
 */
#include "lsp/Diagnostics.h"

#include "analysis/CounselRun.h"
#include "analysis/FindingRules.h"
#include "analysis/Findings.h"
#include "analysis/FindingsFormats.h"
#include "analysis/GroupCounselReport.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "check/ProjectCheck.h"
#include "project/RootedPaths.h"

#include <algorithm>
#include <unordered_map>

namespace quillbox::lsp {

namespace {

// The numbers are those of the Language Server Protocol and go to the client as they are, so they
// cannot be renumbered.
enum Severity { kError = 1, kWarning = 2, kInformation = 3, kHint = 4 };
constexpr int kUnnecessary = 1;
constexpr std::string_view kSource = "quillbox";

// Holds references only: the snapshot's project and the kept model must outlive it.
class Files {
public:
    Files(const ServedProject& project, const project::Project& model, PositionEncoding units)
        : project(project), model(model), units(units) {
        // Goes from the last file to the first, so the lowest number is written last and stays:
        // with one path at 0 and 2, fileAt gives 0. The test comes before the decrement takes
        // effect in the body, so an empty list runs no step.
        for (std::uint32_t file = static_cast<std::uint32_t>(project.filePaths.size()); file-- > 0;)
            files_[project.filePaths[file]] = file;
    }

    // The first file of the project at the path: a path is asked once for each finding.
    std::optional<std::uint32_t> fileAt(const std::string& path) const {
        const auto found = files_.find(path);
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }

    const ServedProject& project;
    const project::Project& model;
    const PositionEncoding units;

private:
    std::unordered_map<std::string, std::uint32_t> files_;
};

Json Diagnostic(const Json& range, int severity, std::string_view code, const std::string& message) {
    return {{"range", range}, {"severity", severity}, {"code", code}, {"source", kSource}, {"message", message}};
}

// The range of a finding's name: at its UTF-16 column, as long as the index's name there.
Json FindingRange(const Files& files, std::uint32_t file, const analysis::Finding& finding) {
    const SourceText& text = files.project.text(file);
    const std::string_view line = text.line(finding.line);
    // Column 0 stands for a finding without a column, which is put at the line's first character
    // that is no blank: four spaces before the code give index 4, so column 5. Other columns are
    // counted from 1 in UTF-16 units, while the index is asked in bytes.
    std::uint32_t column = finding.column == 0
                               ? static_cast<std::uint32_t>(line.find_first_not_of(" \t") + 1)
                               : text.columns().byteColumn(line, finding.column - 1, PositionEncoding::Utf16);
    const index::SymbolId symbol = files.project.index->symbolAt(file, {finding.line, column});
    // Where the index knows no symbol at that place, the length of the finding's own name has to
    // do.
    const auto length = symbol.valid() ? files.project.index->symbol(symbol).name.size() : finding.name.size();
    return RangeJson(text, {finding.line, column}, static_cast<std::uint32_t>(length), files.units);
}

std::string FindingMessage(const analysis::Finding& finding) {
    // The kind's value is the index into the name table, so the two must keep the same order.
    std::string message =
        std::string(analysis::kFindingKindNames[static_cast<std::size_t>(finding.kind)]) + " " + finding.name;
    if (!finding.procedure.empty()) message += " in " + finding.procedure;
    return message + (finding.note ? " may be unused: " : " is removable: ") + std::string(finding.reason);
}

void AddCounselFindings(const Files& files, const host::FileSystem& disk, ProjectDiagnostics& out) {
    const project::Project& project = files.model;
    analysis::CounselProgress silent;
    const analysis::CounselResult run = analysis::RunCounsel(project, disk, {"01-01-2000", "00:00"}, silent);
    const project::RootedPaths paths = project::ProjectRootedPaths(disk, project, "/");
    for (const analysis::Finding& finding : analysis::CounselFindingsOf(project, run, *files.project.index, paths)) {
        // Served paths are absolute and fileAt compares whole strings, so "src/A.bas" is looked up
        // as "/src/A.bas".
        const std::string path = finding.file.starts_with('/') ? finding.file : "/" + finding.file;
        const std::optional<std::uint32_t> file = files.fileAt(path);
        if (!file || finding.line == 0) continue;  // an orphan FRX file has no line of code
        const analysis::FindingRule& rule = analysis::RuleOf(finding.kind);
        const bool warning = analysis::SeverityOf(finding) == analysis::FindingSeverity::Warning;
        // Being a note is asked first: a note is a hint whatever severity its rule gives it.
        Json diagnostic = Diagnostic(FindingRange(files, *file, finding),
                                     finding.note ? kHint
                                     : warning    ? kWarning
                                                  : kInformation,
                                     rule.id, FindingMessage(finding));
        diagnostic["codeDescription"] = {{"href", analysis::RuleHelpUri(rule)}};
        if (!finding.note) diagnostic["tags"] = {kUnnecessary};
        out[files.project.filePaths[*file]].push_back(std::move(diagnostic));
    }
}

// Check's findings on the project file's lines that name what is wrong, and a source's on
// the source's first line too.
void AddCheckFindings(const Files& files, const std::string& projectFile, const host::FileSystem& disk,
                      ProjectDiagnostics& out) {
    const check::ProjectCheck checked = check::CheckProject(disk, projectFile);
    // A project file that cannot be read counts as empty text, so its findings still have a line
    // to stand on.
    const SourceText text(disk.readFile(projectFile).value_or(std::string()), std::nullopt);
    // Set before the loop, so that a project file without findings still has a list, and an empty
    // one can replace what was shown before.
    out[projectFile] = Json::array();
    for (const check::Finding& finding : checked.findings) {
        const std::uint32_t line = finding.line == 0 ? 1 : static_cast<std::uint32_t>(finding.line);
        const int severity = finding.kind == check::FindingKind::Unreadable ? kError
                             : check::IsNote(finding.kind)                  ? kInformation
                                                                            : kWarning;
        Json diagnostic =
            Diagnostic(LinesRangeJson(text, line, line, files.units), severity, check::FindingKindName(finding.kind),
                       text::CodeAsUtf8(check::FindingText(finding)));
        // Pushes a copy, because the same diagnostic is given another range and moved to the
        // source's list below.
        out[projectFile].push_back(diagnostic);
        // fileAt needs the exact spelling, so the name on disk is tried, and the path as check has
        // it when there is none.
        const std::optional<std::string> path = check::FindingPath(checked, finding);
        const std::optional<std::uint32_t> source =
            path ? files.fileAt(disk.nameOnDisk(*path).value_or(*path)) : std::nullopt;
        if (!source) continue;
        // The finding's line counts in the project file and means nothing in the source.
        diagnostic["range"] = LinesRangeJson(files.project.text(*source), 1, 1, files.units);
        out[files.project.filePaths[*source]].push_back(std::move(diagnostic));
    }
}

// Whether the line holds an End Sub, End Function or End Property.
bool EndsProcedure(std::string_view line) {
    // The words may stand anywhere in the line, so "Beep: End Sub" ends a procedure too.
    constexpr std::string_view kEnds[] = {"end sub", "end function", "end property"};
    return std::any_of(std::begin(kEnds), std::end(kEnds),
                       [&](std::string_view end) { return text::ContainsIgnoringCase(line, end); });
}

// A procedure whose body the file ends inside: the index takes it to end at the last line.
Json UnendedProcedures(const Files& files, std::uint32_t file) {
    const index::FileIndex& indexed = files.project.index->files()[file];
    const SourceText& text = files.project.text(file);
    Json found = Json::array();
    for (const index::BodySpan& span : indexed.spans) {
        if (EndsProcedure(text.line(span.lastLine))) continue;
        const index::Symbol& symbol = indexed.symbols[span.symbol];
        const index::Position header = symbol.bodies[span.body].header;
        // The message needs the name in UTF-8, but the range below takes its length from the name
        // as stored, since it is measured against the source's own bytes.
        const std::string name = text.columns().utf8(symbol.name);
        found.push_back(Diagnostic(
            RangeJson(text, header, static_cast<std::uint32_t>(symbol.name.size()), files.units), kError,
            "unended-procedure", std::string(index::KindWord(symbol.kind)) + " " + name + " has no End line"));
    }
    return found;
}

// A file's declarations come from its text alone: a text it had before keeps what was found in it.
void AddUnendedProcedures(const Files& files, UnendedByText& kept, ProjectDiagnostics& out) {
    const auto& texts = files.project.texts;
    // Entries added here hold a null text, which differs from the served one, so new files are
    // searched in the loop.
    kept.resize(texts.size());
    for (std::uint32_t file = 0; file < texts.size(); ++file) {
        // Compares pointers, not contents. The kept pointer also keeps the old text alive, so a
        // new text cannot turn up at the same address and pass for it.
        if (kept[file].first != texts[file]) kept[file] = {texts[file], UnendedProcedures(files, file)};
        Json& list = out[files.project.filePaths[file]];
        // Copies the diagnostics, as the kept list is needed again next time. Inserting works on
        // an array only, which is why DiagnoseProject fills in the empty lists first.
        list.insert(list.end(), kept[file].second.begin(), kept[file].second.end());
    }
}

}  // namespace

MadeDiagnostics DiagnoseProject(const DiagnosticsSnapshot& snapshot, DiagnosticsMemory& memory) {
    // Open texts lie over the disk here. The model is updated through this view, while check is
    // given the disk beneath it.
    const OverlayFiles files(snapshot.openTexts);
    const project::Project& model = memory.model.update(snapshot.project, files, snapshot.reloadModel);
    MadeDiagnostics made{snapshot.project.path, {}, std::nullopt};
    for (const std::string& path : snapshot.project.filePaths) made.code[path] = Json::array();
    const Files served{snapshot.project, model, snapshot.units};
    AddCounselFindings(served, files, made.code);
    AddUnendedProcedures(served, memory.unended, made.code);
    if (snapshot.checkDisk) {
        // An empty map means that the disk was checked and nothing found; no map means that
        // earlier findings still hold.
        made.disk.emplace();
        for (const std::string& projectFile : snapshot.project.projectFiles)
            AddCheckFindings(served, projectFile, files.disk(), *made.disk);
    }
    return made;
}

}  // namespace quillbox::lsp
