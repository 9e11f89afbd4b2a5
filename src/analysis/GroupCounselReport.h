#pragma once

#include "analysis/CounselRun.h"
#include "analysis/Findings.h"
#include "host/FileSystem.h"
#include "index/SymbolIndex.h"
#include "reports/ReportStamp.h"

#include <string>

namespace quillbox::analysis {

// A loaded group's CodeCounsel report from one run over every file of the group, so that
// a name another project uses is not advised removable: one report of the same form per
// project that could be read (its title, else its file name), each over the files it is
// the first project to hold (a shared file is advised on once), the orphan graphics
// messages in the first; then the group's uses across its projects.
std::string GroupCounselReport(const project::Project& loaded, const CounselResult& run, const index::SymbolIndex& index,
                               const reports::ReportStamp& stamp);

// The report of a run over the loaded project: a group's as above, else the run's own.
std::string CounselReportOf(const project::Project& project, const host::FileSystem& files, const CounselResult& run,
                            const reports::ReportStamp& stamp);

// The findings of a run over the loaded project; of a group, each naming the project it is
// advised in (the first to hold its file), a Public member of an ActiveX project's class
// staying a note.
std::vector<Finding> CounselFindingsOf(const project::Project& project, const CounselResult& run,
                                       const index::SymbolIndex& index, const project::RootedPaths& paths);

}  // namespace quillbox::analysis
