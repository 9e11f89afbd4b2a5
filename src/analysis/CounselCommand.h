#pragma once

#include "reports/ReportCommand.h"

namespace quillbox::analysis {

// "CodeC&ounsel" once its question is answered Yes: one run in the analysis window, the
// advice saved as an ".OPT" file and shown in a report screen.
class CounselCommand : public reports::ReportCommand {
    Q_OBJECT
public:
    CounselCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

private:
    void run();
};

}  // namespace quillbox::analysis
