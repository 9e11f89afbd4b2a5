#include "analysis/CounselCommand.h"

#include "analysis/CounselReport.h"
#include "analysis/CounselTexts.h"
#include "analysis/CounselWindow.h"
#include "shell/MainWindow.h"

namespace quillbox::analysis {

CounselCommand::CounselCommand(shell::MainWindow& window, const project::Project& project,
                               const shell::Services& services)
    : ReportCommand(window, project, services) {
    connect(&window, &shell::MainWindow::codeCounselConfirmed, this, &CounselCommand::run);
}

void CounselCommand::run() {
    CounselWindow progress(&window_);
    std::string report;
    const std::optional<std::string> path = runAndSave(progress, counsel::kReportExtension, [&] {
        report = RunAnalysis(project_, files_, CurrentStamp(), progress).report;
        return CounselFileBytes(report);
    });
    if (!path) return;
    showReportScreen(*path, report);
    listReportScreen(counsel::kProjectWindowItem, *window_.menus().printCodeCounsel);
}

}  // namespace quillbox::analysis
