#include "xref/CrossReferenceCommand.h"

#include "reports/ReportStamp.h"
#include "shell/ToolHost.h"
#include "xref/CrossReferenceWindow.h"
#include "xref/LinkerTexts.h"

namespace quillbox::xref {

CrossReferenceCommand::CrossReferenceCommand(shell::ToolHost& host, const project::Project& project,
                                             const shell::Services& services)
    : ReportCommand(host, project, services) {
    runOnYes(linker::kMenuItem, linker::kQuestion, linker::kQuestionTitle, [this] { run(); });
}

void CrossReferenceCommand::run() {
    CrossReferenceWindow progress(&host_.parentWindow());
    std::string report;
    const std::optional<std::string> path = runAndSave(progress, linker::kReportExtension, [&] {
        report = BuildCrossReference(project_, reports::CurrentStamp().date, progress);
        return report;
    });
    if (!path) return;
    if (linker::ShownInWindow(report.size())) {
        host_.addReportScreen(*path, report);
    } else {
        dialogs_.ask({std::string(linker::kSavedMessage) + *path, std::string(linker::kQuestionTitle),
                      host::MessageButtons::Ok, host::MessageIcon::Information});
    }
    listReportScreen(linker::kProjectWindowItem, linker::kPrintMenu);
}

}  // namespace quillbox::xref
