#include "analysis/CounselCommand.h"

#include "analysis/CounselReport.h"
#include "analysis/CounselTexts.h"
#include "analysis/CounselWindow.h"
#include "reports/ReportStamp.h"
#include "shell/ToolHost.h"

namespace quillbox::analysis {

CounselCommand::CounselCommand(shell::ToolHost& host, const project::Project& project,
                               const shell::Services& services)
    : ReportCommand(host, project, services) {
    runOnYes(counsel::kMenuItem, counsel::kQuestion, counsel::kQuestionTitle, [this] { run(); });
}

void CounselCommand::run() {
    CounselWindow progress(&host_.parentWindow());
    std::string report;
    const std::optional<std::string> path = runAndSave(progress, counsel::kReportExtension, [&] {
        report = RunCounsel(project_, files_, reports::CurrentStamp(), progress).report;
        return CounselFileBytes(report);
    });
    if (!path) return;
    host_.addReportScreen(*path, report);
    listReportScreen(counsel::kProjectWindowItem, counsel::kReportExtension, counsel::kPrintMenu);
}

}  // namespace quillbox::analysis
