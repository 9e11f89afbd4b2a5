/*
 * Carries a report from its making to its display. runAndSave shows the progress window, builds
 * and saves the report and tells the user about a failure. The path it returns is what
 * showReportScreen takes as the caption, and listReportScreen adds the report to the project
 * window.
 */
#include "analysis/ReportCommand.h"

#include "analysis/ProgressWindow.h"
#include "analysis/ReportFile.h"
#include "host/qt/OverridePointer.h"
#include "project/Project.h"
#include "reports/ProjectWindow.h"
#include "shell/MainWindow.h"
#include "shell/NameAndVersion.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QStandardPaths>

namespace quillbox::analysis {

// Qt builds this path from the application name that main sets, so a changed name moves the
// folder.
std::string ReportFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

ReportCommand::ReportCommand(shell::MainWindow& window, const project::Project& project,
                             const shell::Services& services)
    : QObject(&window), window_(window), project_(project), files_(services.files), dialogs_(services.dialogs) {}

std::optional<std::string> ReportCommand::runAndSave(ProgressWindow& progress, std::string_view extension,
                                                     const std::function<std::string()>& makeReport) {
    progress.showOverMainWindow();
    SavedReport saved;
    {
        // The block bounds the busy pointer's life: it covers makeReport and the saving, and ends
        // before progress is hidden and before a failure message waits for the user.
        const host::OverridePointer busy(Qt::WaitCursor);
        saved = SaveReport(files_, ReportFolder(), window_.windowTitle().toStdString(), project_.openedPath,
                           extension, makeReport());
    }
    progress.hide();
    if (!saved.failure) return saved.path;
    dialogs_.ask({*saved.failure, shell::kProgramTitle});
    return std::nullopt;
}

void ReportCommand::showReportScreen(const std::string& path, std::string_view text) {
    shell::SourceWindow& screen = window_.sourceWindows().addWindow(path);
    screen.setCode(text);
    screen.move(0, 0);  // in the corner its caption, the report's path, stays clear of the project window
    window_.mdiArea().setActiveSubWindow(&screen);
}

void ReportCommand::listReportScreen(std::string_view projectWindowItem, QAction& printEntry) {
    printEntry.setEnabled(true);
    window_.projectWindow().addItem(std::string(projectWindowItem));
}

}  // namespace quillbox::analysis
