/*
 * Checks a project file and the sources it names, and words what it finds. CheckProject reads the
 * project, then sends each source entry to load through CheckSource, which appends findings and
 * collects the text of the forms it read. CheckControls runs last, because a control counts as
 * unused only after all those texts were searched. Findings are made without a line number and get
 * it from the caller, except those for controls, which carry it from the start. The remaining
 * functions turn a finding into a path, a name or a sentence.
 */
#include "check/ProjectCheck.h"

#include "base/Text.h"
#include "check/FrxReferenceCheck.h"
#include "check/LineEnds.h"
#include "project/Project.h"
#include "project/ProjectFileReader.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <filesystem>

namespace quillbox::check {

namespace {

struct FormTexts {
    std::vector<std::string> texts;
    bool allRead = true;  // false when a form could not be read: then no control counts as unused
};

std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The file at onDisk as the entry would name it: relative to the project's folder unless
// the entry is rooted.
std::string AsEntryNames(std::string_view entry, const std::string& onDisk, std::string_view folder) {
    // A rooted entry is answered with the full path, and so is any entry when there is no folder
    // to be relative to.
    if (WithSlashes(std::string(entry)).starts_with('/') || folder.empty()) return onDisk;
    const std::filesystem::path base = std::filesystem::path(WithSlashes(std::string(folder))).parent_path();
    // With base "/w/proj", "/w/proj/../Lib/a.bas" is normalized to "/w/Lib/a.bas" and comes out as
    // "../Lib/a.bas". This works on the text of the paths alone and does not touch the disk.
    return std::filesystem::path(onDisk).lexically_normal().lexically_relative(base.lexically_normal()).generic_string();
}

void CheckLineEnds(std::string_view entry, std::string_view bytes, std::vector<Finding>& findings) {
    const LineEnds ends = LineEndsOf(bytes);
    if (ends == LineEnds::LfOnly) findings.push_back({FindingKind::LfLineEnds, std::string(entry), ""});
    if (ends == LineEnds::Mixed) findings.push_back({FindingKind::MixedLineEnds, std::string(entry), ""});
}

void CheckSource(const host::FileSystem& files, const std::string& entry, const std::optional<std::string>& path,
                 std::string_view folder, std::vector<Finding>& findings, FormTexts& forms) {
    const bool form = project::IsFormRuleFile(entry);
    // An entry that could not be resolved to a path is treated like a file that could not be read:
    // both end up as Missing.
    const std::optional<std::string> bytes = path ? files.readFile(*path) : std::nullopt;
    if (!bytes) {
        findings.push_back({FindingKind::Missing, entry, ""});
        // A form that was not read might place any of the controls, so one such form calls off the
        // search for unused ones.
        forms.allRead = forms.allRead && !form;
        return;
    }
    // The path is compared with "/" separators, so that a backslash alone does not count as a
    // difference. The finding does not end the check: the file was read, and its contents are
    // examined below.
    if (const std::optional<std::string> onDisk = files.nameOnDisk(*path); onDisk && *onDisk != WithSlashes(*path))
        findings.push_back({FindingKind::CaseOnly, entry, AsEntryNames(entry, *onDisk, folder)});
    // Stops before the checks that follow, which read the bytes as text.
    if (project::IsBinarySource(*bytes)) {
        findings.push_back({FindingKind::BinarySource, entry, ""});
        return;
    }
    CheckLineEnds(entry, *bytes, findings);
    if (!form) return;
    CheckFormFrx(files, *path, entry, *bytes, findings);
    forms.texts.push_back(*bytes);
}

// The line number (from 1) of each of picked, which are some of lines in their order.
std::vector<std::size_t> LinesOf(const std::vector<std::string>& picked, const std::vector<std::string>& lines) {
    std::vector<std::size_t> numbers;
    std::size_t at = 0;
    // The search goes on from where the last match ended, so repeated lines get their own numbers:
    // A, A picked from A, B, A gives 1 and 3. This needs picked to be in the order of lines.
    for (const std::string& one : picked) {
        while (at < lines.size() && lines[at] != one) ++at;
        // Incrementing first gives the number counted from 1 and also steps past the match. A line
        // that is not found gets 0, and so do those after it, since at has reached the end.
        numbers.push_back(at < lines.size() ? ++at : 0);
    }
    return numbers;
}

// Stamps the findings from index from to the end, which are those one CheckSource call has just
// appended.
void SetLine(std::vector<Finding>& findings, std::size_t from, std::size_t line) {
    for (std::size_t i = from; i < findings.size(); ++i) findings[i].line = line;
}

// The class id of an Object= line, with its braces: "{831FDD16-...}".
std::optional<std::string> ClassIdOf(std::string_view line) {
    const std::size_t open = line.find('{'), close = line.find('}');
    if (!text::StartsWithIgnoringCase(line, "Object=") || open == std::string_view::npos || close == std::string_view::npos ||
        close < open)
        return std::nullopt;
    return std::string(line.substr(open, close - open + 1));
}

std::string ControlFileOf(std::string_view line) {
    // "Object={...}#1.0#0; NAME.OCX" gives "NAME.OCX"; a line without a semicolon is given back
    // whole, without the blanks at its ends.
    const std::size_t semicolon = line.rfind(';');
    return std::string(text::TrimBlanks(semicolon == std::string_view::npos ? line : line.substr(semicolon + 1)));
}

void CheckControls(const project::Project& project, const FormTexts& forms, std::vector<Finding>& findings) {
    if (!forms.allRead) return;
    const std::vector<std::size_t> lines = LinesOf(project.customControls, project.lines);
    for (std::size_t i = 0; i < project.customControls.size(); ++i) {
        const std::string& line = project.customControls[i];
        const std::optional<std::string> classId = ClassIdOf(line);
        // Without a class id there is nothing to search the forms for, so the line is passed over
        // and not reported.
        if (!classId) continue;
        // The id is searched with its braces and in any letter case, anywhere in a form's text.
        const bool placed = std::any_of(forms.texts.begin(), forms.texts.end(),
                                        [&](const std::string& form) { return text::ContainsIgnoringCase(form, *classId); });
        if (!placed) findings.push_back({FindingKind::UnusedControl, ControlFileOf(line), line, lines[i]});
    }
}

}  // namespace

ProjectCheck CheckProject(const host::FileSystem& files, std::string_view projectPath) {
    ProjectCheck check{std::string(projectPath), {}};
    project::Project project;
    // A true result means the read failed. Nothing else can be checked then, so Unreadable is the
    // only finding.
    if (project::ReadProjectFile(project, files, projectPath)) {
        check.findings.push_back({FindingKind::Unreadable, "", ""});
        return check;
    }
    const host::KeptFolderListings listings(files);
    const std::string folder = project::FolderOf(projectPath);
    // Runs parallel to sourceEntries, so the index i below picks both an entry and its line.
    const std::vector<std::size_t> lines = LinesOf(project.sourceEntries, project.lines);
    FormTexts forms;
    for (std::size_t i : project::SourceEntriesToLoad(project, project.kind == project::ProjectKind::Mak ? "MAK" : "VBP")) {
        std::string entry = project.sourceEntries[i];
        const std::optional<std::string> path = project::ResolveSourceEntry(entry, folder);
        // Remembers where this entry's findings begin, as CheckSource may append none or several,
        // including those of the form's FRX file.
        const std::size_t first = check.findings.size();
        CheckSource(files, WithSlashes(entry), path, folder, check.findings, forms);
        SetLine(check.findings, first, lines[i]);
    }
    CheckControls(project, forms, check.findings);
    return check;
}

std::optional<std::string> FindingPath(const ProjectCheck& check, const Finding& finding) {
    // An empty name stands for the project file itself, and a control's file is not looked for in
    // the project's folder.
    if (finding.file.empty() || finding.kind == FindingKind::UnusedControl) return std::nullopt;
    return project::ResolveInFolder(finding.file, project::FolderOf(check.path));
}

bool IsNote(FindingKind kind) {
    return kind == FindingKind::CaseOnly;
}

// The switch has no default, so a compiler can warn when a new kind lacks its name; the empty
// string after it is reached only by a value outside the enum.
std::string_view FindingKindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::Unreadable: return "unreadable";
    case FindingKind::LfLineEnds: return "lf-line-ends";
    case FindingKind::MixedLineEnds: return "mixed-line-ends";
    case FindingKind::CaseOnly: return "case-only";
    case FindingKind::Missing: return "missing";
    case FindingKind::FrxReferencePastEnd: return "frx-reference-past-end";
    case FindingKind::FrxReferenceIntoNoRecord: return "frx-reference-into-no-record";
    case FindingKind::FrxRecordPastEnd: return "frx-record-past-end";
    case FindingKind::UnusedControl: return "unused-control";
    case FindingKind::BinarySource: return "binary-source";
    }
    return "";
}

std::string FindingText(const Finding& finding) {
    const std::string& detail = finding.detail;
    switch (finding.kind) {
    case FindingKind::Unreadable: return "cannot be read";
    case FindingKind::LfLineEnds: return finding.file + ": LF line ends, VB needs CR LF";
    case FindingKind::MixedLineEnds: return finding.file + ": mixed line ends, CR LF and LF alone";
    case FindingKind::CaseOnly: return finding.file + ": found only ignoring letter case, on disk " + detail;
    // A missing source has no detail, while an FRX file has one: "Form1.frx: missing, named by
    // Form1.frm".
    case FindingKind::Missing: return finding.file + ": missing" + (detail.empty() ? "" : ", " + detail);
    case FindingKind::FrxReferencePastEnd:
    case FindingKind::FrxReferenceIntoNoRecord:
    case FindingKind::FrxRecordPastEnd: return finding.file + ": " + detail;
    case FindingKind::UnusedControl: return finding.file + ": no form or user control places it (" + detail + ")";
    case FindingKind::BinarySource: return finding.file + ": saved in binary format";
    }
    return finding.file;
}

}  // namespace quillbox::check
