/*
 * Builds the CodeCounsel report as one string in memory, from the candidate tables of a run. A
 * small writer appends lines ending in CR LF and counts the candidates it lists, and that count
 * decides whether "None found" appears. The sections follow in a fixed order, then the orphan text
 * if there is any, then a closing line without a line break. The file's bytes are the same text
 * with that last line break added.
 */
#include "analysis/CounselReport.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "project/Project.h"

namespace quillbox::analysis {

namespace {

using text::kCrLf;
using text::kTab;

class ReportWriter {
public:
    explicit ReportWriter(const project::ProcedureTable& table) : table_(table) {}

    void line(std::string_view s = {}) {
        text_ += s;
        text_ += kCrLf;
    }

    // Two blank lines set a section off from the one before, and one follows its title.
    void heading(std::string_view title) {
        line();
        line();
        line(title);
        line();
    }

    // One line per candidate the rule keeps: name, tab, file of its row; counted.
    template <typename Removable>
    void list(const std::vector<Candidate>& candidates, Removable removable) {
        for (const Candidate& candidate : candidates) {
            if (!removable(candidate)) continue;
            line(candidate.name + kTab + project::FileOfKey(table_.row(candidate.row).key));
            ++lines_;
        }
    }

    // Unlike the other lists, each line also names the procedure part of the row's key, between
    // the variable and the file.
    void listVariables(const std::vector<Candidate>& variables) {
        for (const Candidate& variable : variables) {
            if (!IsRemovableDeclaration(variable)) continue;
            const std::string& key = table_.row(variable.row).key;
            line(variable.name + kTab + project::NameOfKey(key) + kTab + project::FileOfKey(key));
            ++lines_;
        }
    }

    // "None found" when nothing was listed since the last call.
    void noneFoundIfEmpty() {
        if (lines_ == 0) {
            line("None found");
            line();
        }
        // Starts the count afresh, so the next sections are judged on their own lines.
        lines_ = 0;
    }

    std::string& text() { return text_; }

private:
    // Held by reference: the table must outlive the writer.
    const project::ProcedureTable& table_;
    std::string text_;
    std::int64_t lines_ = 0;
};

}  // namespace

std::string CounselReport(const project::Project& project, const CandidateTables& tables,
                          std::string_view orphanText, const reports::ReportStamp& stamp) {
    return CounselReport(project.info.title, project.procedures, tables, orphanText, stamp);
}

std::string CounselReport(std::string_view title, const project::ProcedureTable& table, const CandidateTables& tables,
                          std::string_view orphanText, const reports::ReportStamp& stamp) {
    ReportWriter report(table);
    report.line("Quillbox CodeCounsel report");
    report.line();
    report.line("Project: " + std::string(title));
    report.line("Date: " + stamp.date + kTab + "Time: " + stamp.time);
    report.line();
    report.line("Removable declarations:");
    report.line();
    report.list(tables.declares, IsRemovableDeclaration);
    report.heading("Removable constants:");
    report.list(tables.globals, IsRemovableDeclaration);
    report.heading("Removable procedures:");
    report.list(tables.procedures, IsRemovableProcedure);
    // The first call, so the count covers declarations, constants and procedures together: a
    // single removable constant is enough to leave "None found" out here.
    report.noneFoundIfEmpty();
    report.heading("Removable local and forms based variables:");
    report.listVariables(tables.variables);
    report.noneFoundIfEmpty();
    // A reference to the writer's own string, so what follows is appended without the line break
    // that line() would add.
    std::string& text = report.text();
    // Orphan text of blanks alone counts as none and leaves no gap in the report.
    if (!text::TrimBlanks(orphanText).empty()) {
        text += kCrLf;
        text += orphanText;
        text += kCrLf;
        text += kCrLf;
    }
    text += kCrLf;
    text += NameAndVersion() + " CodeCounsel end of report";
    // The name is a reference to a member, which a plain return would copy; the writer is not used
    // afterwards, so its string can be moved out.
    return std::move(text);
}

std::string CounselFileBytes(std::string_view report) {
    std::string bytes(report);
    bytes += kCrLf;
    return bytes;
}

}  // namespace quillbox::analysis
