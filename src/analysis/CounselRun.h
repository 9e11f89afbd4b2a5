#pragma once

#include "analysis/CandidateTables.h"
#include "base/NameMatcher.h"
#include "host/EventPump.h"
#include "host/FileSystem.h"
#include "reports/ReportStamp.h"

#include <string>
#include <string_view>

namespace quillbox::project {
struct Project;
}

namespace quillbox::analysis {

// What a CodeCounsel run shows while it works (the labels of counsel::kWindowName),
// and where it lets the host process its events. yield() comes about once per
// procedure-table row of each long phase, tens of thousands of times on a large
// project: a window repaints there only when enough time has passed.
class CounselProgress : public host::EventPump {
public:
    virtual void showActivity(std::string_view) {}
    virtual void showPhase(std::string_view) {}
    virtual void showPercentage(std::string_view) {}
};

struct CounselResult {
    CandidateTables tables;
    std::string orphanText;
    std::string report;  // CounselFileBytes(report) is what the ".OPT" file receives
    base::NameMatcher::Findings holders;  // CountUses's answer: the rows holding each name
};

// One whole run over the loaded project: reading the candidates, testing their uses,
// the orphan-graphics check and the report, in the phases the window shows.
CounselResult RunCounsel(const project::Project& project, const host::FileSystem& files, const reports::ReportStamp& stamp,
                          CounselProgress& progress);

}  // namespace quillbox::analysis
