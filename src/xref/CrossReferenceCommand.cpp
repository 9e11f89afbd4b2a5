#include "xref/CrossReferenceCommand.h"

#include "reports/ReportScreenText.h"
#include "reports/ReportStamp.h"
#include "shell/ClientArea.h"
#include "shell/SettingValues.h"
#include "shell/ToolHost.h"
#include "xref/CrossReferenceWindow.h"
#include "xref/GroupCrossReference.h"
#include "xref/LinkerTexts.h"

namespace quillbox::xref {

CrossReferenceCommand::CrossReferenceCommand(shell::ToolHost& host, const project::Project& project,
                                             const shell::Services& services)
    : ReportCommand(host, project, services) {
    runOnYes(linker::kMenuItem, linker::kQuestion, linker::kQuestionTitle, [this] { run(); });
}

void CrossReferenceCommand::run() {
    CrossReferenceWindow progress(&host_.parentWindow(), host_.settingValues().codeEncoding());
    const std::optional<std::string> path = runAndSave(progress, linker::kReportExtension, [&](ByteSink& file) {
        WriteCrossReferenceOf(project_, files_, reports::CurrentStamp().date, progress, file);
    });
    if (!path) return;
    // The report went straight to its file; the window reads what it shows from there.
    const std::string savedAs = std::string(linker::kSavedMessage) + *path;
    if (const std::optional<std::string> shown = reports::ReportScreenText(files_, *path)) {
        host_.clientArea().addReportScreen(*path, *shown);
        host_.showStatusNote(savedAs);
    } else {  // saved, but not to be read back: the path is all there is to show
        dialogs_.ask({savedAs, std::string(linker::kQuestionTitle), host::MessageButtons::Ok,
                      host::MessageIcon::Information});
    }
    listReportScreen(linker::kProjectWindowItem, linker::kReportExtension, linker::kPrintMenu);
}

}  // namespace quillbox::xref
