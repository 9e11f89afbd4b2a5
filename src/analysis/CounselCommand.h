#pragma once

#include "analysis/Findings.h"
#include "reports/ReportCommand.h"

#include <QPointer>

#include <string>
#include <vector>

namespace quillbox::analysis {

class FindingsWindow;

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
    // "CodeCounsel findings": the last run's findings as a table; a chosen one is shown.
    void listFindings();
    void showFinding(std::size_t index);

    std::vector<Finding> findings_;
    std::string sourceRoot_;  // the folder the findings' relative files start from
    std::string reportName_;  // the last report's name, without its extension
    QPointer<FindingsWindow> findingsWindow_;
};

}  // namespace quillbox::analysis
