/*
 * Divides the result of one run over a project group among its projects, for the report and for
 * the findings. Both go by the place of a source file: what was found in a file belongs to the
 * first project that holds it. Without a group the run's report is returned as it is, and the
 * findings get no project from here.
 */
#include "analysis/GroupCounselReport.h"

#include "analysis/CounselReport.h"
#include "base/Text.h"
#include "project/Project.h"
#include "reports/GroupUses.h"

#include <algorithm>

namespace quillbox::analysis {

namespace {

// The places of the files project p is the first of the group to hold.
std::vector<project::SourcePlace> FirstHeld(const project::GroupScopes& group, std::uint32_t p) {
    // A file held by projects 0 and 2 is listed for 0 and left out for 2, so its candidates land
    // in one report.
    std::vector<project::SourcePlace> places;
    for (const std::uint32_t place : group.sources[p])
        if (group.firstHolder(place) == p) places.push_back(place);
    return places;
}

std::vector<Candidate> Narrowed(const std::vector<Candidate>& candidates, const project::ProcedureTable& table,
                                const std::vector<project::SourcePlace>& places) {
    std::vector<Candidate> kept;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(kept), [&](const Candidate& candidate) {
        return std::find(places.begin(), places.end(), table.row(candidate.row).source) != places.end();
    });
    return kept;
}

CandidateTables Narrowed(const CandidateTables& tables, const project::ProcedureTable& table,
                         const std::vector<project::SourcePlace>& places) {
    return {Narrowed(tables.declares, table, places), Narrowed(tables.globals, table, places),
            Narrowed(tables.procedures, table, places), Narrowed(tables.variables, table, places)};
}

}  // namespace

std::string GroupCounselReport(const project::Project& loaded, const CounselResult& run, const index::SymbolIndex& index,
                               const reports::ReportStamp& stamp) {
    const project::GroupScopes& group = loaded.group;
    std::string report;
    std::string_view orphanText = run.orphanText;
    for (std::uint32_t p = 0; p < group.titles.size(); ++p) {
        // The skip comes before the orphan text is used up: if project 0 has no title, project 1's
        // report carries the messages.
        if (group.titles[p].empty()) continue;
        const CandidateTables tables = Narrowed(run.tables, loaded.procedures, FirstHeld(group, p));
        report += CounselReport(group.titles[p], loaded.procedures, tables, orphanText, stamp);
        report += std::string(text::kCrLf) + std::string(text::kCrLf);
        orphanText = {};
    }
    report += reports::CrossProjectUsesText(loaded, index);
    report.resize(report.size() - text::kCrLf.size());  // the file's bytes end it
    return report;
}

std::vector<Finding> CounselFindingsOf(const project::Project& project, const CounselResult& run,
                                       const index::SymbolIndex& index, const project::RootedPaths& paths) {
    const project::GroupScopes& group = project.group;
    if (group.empty()) return CounselFindings(project, run, index, paths);
    // Finds the project by the same first-holder rule as the report; a row whose file no project
    // holds does not count as ActiveX.
    const auto inActiveX = [&](const project::ProcedureRow& row) {
        const std::optional<std::uint32_t> p = group.firstHolder(row.source);
        return p && group.activeX[*p];
    };
    std::vector<Finding> findings = CounselFindings(project, run, index, paths, inActiveX);
    // A finding with row 0, or one in a file that no project holds, keeps the project it came
    // with.
    for (Finding& finding : findings)
        if (finding.row > 0)
            if (const std::optional<std::uint32_t> p = group.firstHolder(project.procedures.row(finding.row).source))
                finding.project = group.projectFiles[*p];
    return findings;
}

std::string CounselReportOf(const project::Project& project, const host::FileSystem& files, const CounselResult& run,
                            const reports::ReportStamp& stamp) {
    // The symbol index is built for a group alone, since the cross-project uses need it; a single
    // project returns before that work.
    if (project.group.empty()) return run.report;
    return GroupCounselReport(project, run, index::IndexProject(project, files), stamp);
}

}  // namespace quillbox::analysis
