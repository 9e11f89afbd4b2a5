#pragma once

#include "analysis/ReportCommand.h"

namespace quillbox::analysis {

// "CodeC&ounsel" once its question is answered Yes: one run in the analysis window, the
// advice saved as an ".OPT" file and shown in a report screen.
class CounselCommand : public ReportCommand {
    Q_OBJECT
public:
    CounselCommand(shell::MainWindow& window, const project::Project& project, const shell::Services& services);

private:
    void run();
};

}  // namespace quillbox::analysis
