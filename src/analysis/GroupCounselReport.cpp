#include "analysis/GroupCounselReport.h"

#include "analysis/CounselReport.h"
#include "base/Text.h"
#include "reports/GroupUses.h"

#include <algorithm>

namespace quillbox::analysis {

namespace {

// The places of the files member is the first project of the group to hold.
std::vector<project::SourcePlace> FirstHeld(const project::ProjectGroup& group, const project::GroupProject& member) {
    std::vector<project::SourcePlace> places = member.places();
    std::erase_if(places, [&](project::SourcePlace place) { return group.firstHolder(place) != &member; });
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

std::string GroupCounselReport(const project::ProjectGroup& group, const project::Project& loaded, const CounselResult& run,
                               const index::SymbolIndex& index, const reports::ReportStamp& stamp) {
    std::string report;
    std::string_view orphanText = run.orphanText;
    for (const project::GroupProject& member : group.projects) {
        if (member.failure) continue;
        const CandidateTables tables = Narrowed(run.tables, loaded.procedures, FirstHeld(group, member));
        report += CounselReport(reports::ProjectTitle(member), loaded.procedures, tables, orphanText, stamp);
        report += std::string(text::kCrLf) + std::string(text::kCrLf);
        orphanText = {};
    }
    report += reports::CrossProjectUsesText(group, loaded, index);
    report.resize(report.size() - text::kCrLf.size());  // the file's bytes end it
    return report;
}

std::vector<Finding> GroupCounselFindings(const project::ProjectGroup& group, const project::Project& loaded,
                                          const CounselResult& run, const index::SymbolIndex& index,
                                          const project::RootedPaths& paths) {
    const auto inActiveX = [&](const project::ProcedureRow& row) {
        const project::GroupProject* holder = group.firstHolder(row.source);
        return holder && IsActiveXProject(holder->file);
    };
    std::vector<Finding> findings = CounselFindings(loaded, run, index, paths, inActiveX);
    for (Finding& finding : findings)
        if (finding.row > 0)
            if (const project::GroupProject* holder = group.firstHolder(loaded.procedures.row(finding.row).source))
                finding.project = reports::ProjectLabel(*holder);
    return findings;
}

}  // namespace quillbox::analysis
