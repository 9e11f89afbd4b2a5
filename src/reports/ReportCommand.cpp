/*
 * Supplies the steps a report tool strings together: ask before running, write the report behind a
 * progress window, then list its screen. A derived command hooks its run to a menu action with
 * runOnYes, calls runAndSave inside that run and, given a path, can go on to listReportScreen. The
 * object is a child of the host's parent window, which deletes it, and it keeps references, so the
 * host, project and services' objects must outlive it.
 */
#include "reports/ReportCommand.h"

#include "base/NameAndVersion.h"
#include "host/qtkit/OverridePointer.h"
#include "project/Project.h"
#include "reports/ProgressWindow.h"
#include "reports/ReportFile.h"
#include "shell/CommandStates.h"
#include "shell/ProjectItems.h"
#include "shell/ToolHost.h"

#include <QAction>

namespace quillbox::reports {

ReportCommand::ReportCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services)
    : QObject(&host.parentWindow()),
      host_(host),
      project_(project),
      files_(services.files),
      dialogs_(services.dialogs),
      folders_(services.folders) {}

void ReportCommand::runOnYes(std::string_view item, std::string_view question, std::string_view title,
                             std::function<void()> run) {
    // question and title are captured as views, so their characters must last as long as the
    // connection; string literals do. With this as the context object, the connection ends when
    // the command is destroyed.
    connect(&host_.action(item), &QAction::triggered, this,
            [this, question, title, run = std::move(run)] {
                if (host_.confirm(question, title)) run();
            });
}

std::optional<std::string> ReportCommand::runAndSave(ProgressWindow& progress, std::string_view extension,
                                                     const ReportWriter& writeReport) {
    progress.showOverMainWindow();
    SavedReport saved;
    {
        // The block restores the pointer before a failure is shown, so the message box does not
        // appear under a wait cursor.
        const host::OverridePointer busy(Qt::WaitCursor);
        saved = SaveReport(files_, folders_.reportFolder(), host_.projectCaption(), project_.openedPath, extension,
                           writeReport);
    }
    // Hidden on success and failure alike, and before the message box opens.
    progress.hide();
    if (!saved.failure) return saved.path;
    dialogs_.ask({saved.failure->message, kProgramTitle});
    return std::nullopt;
}

void ReportCommand::listReportScreen(std::string_view projectWindowItem, std::string_view extension,
                                     std::string_view printItem) {
    // Starts from the host's current states, so the new ones are derived from those and not from
    // defaults.
    host_.applyCommandStates(shell::ReportListed(host_.commandStates(), printItem));
    host_.projectItems().addReportScreen(std::string(projectWindowItem), extension);
}

}  // namespace quillbox::reports
