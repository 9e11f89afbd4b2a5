#include "xref/CrossReferenceCommand.h"

#include "analysis/ReportStamp.h"
#include "shell/MainWindow.h"
#include "xref/CrossReferenceWindow.h"
#include "xref/LinkerTexts.h"

namespace quillbox::xref {

CrossReferenceCommand::CrossReferenceCommand(shell::MainWindow& window, const project::Project& project,
                                             const shell::Services& services)
    : ReportCommand(window, project, services) {
    connect(&window, &shell::MainWindow::codeLinkerConfirmed, this, &CrossReferenceCommand::run);
}

void CrossReferenceCommand::run() {
    CrossReferenceWindow progress(&window_);
    std::string report;
    const std::optional<std::string> path = runAndSave(progress, linker::kReportExtension, [&] {
        report = BuildCrossReference(project_, analysis::CurrentStamp().date, progress);
        return report;
    });
    if (!path) return;
    if (linker::ShownInWindow(report.size())) {
        showReportScreen(*path, report);
    } else {
        dialogs_.ask({std::string(linker::kSavedMessage) + *path, std::string(linker::kQuestionTitle),
                      host::MessageButtons::Ok, host::MessageIcon::Information});
    }
    listReportScreen(linker::kProjectWindowItem, *window_.menus().printCodeLinker);
}

}  // namespace quillbox::xref
