/*
 * Ties the menu action to the check: each trigger runs CheckProject on the opened path and hands
 * the text to a new report screen.
 */
#include "check/CheckProjectCommand.h"

#include "check/CheckReport.h"
#include "shell/ClientArea.h"
#include "shell/ToolHost.h"

#include <QAction>
#include <QWidget>

namespace quillbox::check {

// The host's parent window owns this object as its QObject parent. The host, project and file
// system are kept by reference and must outlive it.
CheckProjectCommand::CheckProjectCommand(shell::ToolHost& host, const project::Project& project,
                                         const shell::Services& services)
    : QObject(&host.parentWindow()), host_(host), project_(project), files_(services.files) {
    connect(&host.action("mnuCheckProject"), &QAction::triggered, this, &CheckProjectCommand::run);
}

void CheckProjectCommand::run() {
    const ProjectCheck check = CheckProject(files_, project_.openedPath);
    host_.clientArea().addReportScreen("Check project - " + project_.openedPath, CheckReportText(check));
}

}  // namespace quillbox::check
