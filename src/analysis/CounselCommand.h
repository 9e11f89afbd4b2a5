#pragma once

#include "analysis/Findings.h"
#include "reports/ReportCommand.h"

#include <string>
#include <vector>

namespace quillbox::analysis {

// "CodeC&ounsel" once its question is answered Yes: one run in the analysis window, the
// advice saved as an ".OPT" file and shown in a report screen.
class CounselCommand : public reports::ReportCommand {
    Q_OBJECT
public:
    CounselCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

private:
    void run();
    // "Save findings as...": the last run's findings, in the format the extension names.
    void saveFindings();

    std::vector<Finding> findings_;
    std::string sourceRoot_;  // the folder the findings' relative files start from
    std::string reportName_;  // the last report's name, without its extension
};

}  // namespace quillbox::analysis
