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
    std::uint64_t written = 0;
    const std::optional<std::string> path = runAndSave(progress, linker::kReportExtension, [&](ByteSink& file) {
        written = WriteCrossReference(project_, reports::CurrentStamp().date, progress, file);
    });
    if (!path) return;
    // The report went straight to its file; a small one is read back for its window.
    const std::optional<std::string> shown =
        linker::ShownInWindow(written) ? files_.readFile(*path) : std::nullopt;
    if (shown) {
        host_.addReportScreen(*path, *shown);
    } else {
        dialogs_.ask({std::string(linker::kSavedMessage) + *path, std::string(linker::kQuestionTitle),
                      host::MessageButtons::Ok, host::MessageIcon::Information});
    }
    listReportScreen(linker::kProjectWindowItem, linker::kReportExtension, linker::kPrintMenu);
}

}  // namespace quillbox::xref
