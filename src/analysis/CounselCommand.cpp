/*
 * Runs CodeCounsel after its question is answered Yes and keeps the outcome for two later
 * commands, one that lists the findings and one that writes them to a file. A run fills findings_
 * and sourceRoot_ while its report is being saved, then sets reportName_ and updates the command
 * states once a path has come back. Listing and saving read only these members and never analyse
 * again, so they show the project as it was at the last run. A finding chosen in the list comes
 * back as an index into findings_ and is turned into a row and a line offset for the code browser.
 */
#include "analysis/CounselCommand.h"

#include "analysis/GroupCounselReport.h"

#include "analysis/CounselReport.h"
#include "analysis/CounselTexts.h"
#include "analysis/CounselWindow.h"
#include "analysis/FindingsFormats.h"
#include "analysis/FindingsWindow.h"
#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "host/local/SafeFile.h"
#include "index/SymbolIndex.h"
#include "project/Project.h"
#include "project/RootedPaths.h"
#include "project/SourcePaths.h"
#include "reports/ReportStamp.h"
#include "shell/ClientArea.h"
#include "shell/CodeBrowsing.h"
#include "shell/CommandStates.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/ToolHost.h"
#include "shell/ToolbarLists.h"

#include <QAction>

#include <filesystem>
#include <set>

namespace quillbox::analysis {

CounselCommand::CounselCommand(shell::ToolHost& host, const project::Project& project,
                               const shell::Services& services)
    : ReportCommand(host, project, services) {
    runOnYes(counsel::kMenuItem, counsel::kQuestion, counsel::kQuestionTitle, [this] { run(); });
    connect(&host_.action(counsel::kSaveFindingsItem), &QAction::triggered, this, [this] { saveFindings(); });
    connect(&host_.action(shell::menu::kListFindings), &QAction::triggered, this, [this] { listFindings(); });
}

void CounselCommand::listFindings() {
    // Made on first use and then kept, so the signal is connected once per window. The QPointer
    // turns null if the window is deleted, and the next call makes a new one.
    if (!findingsWindow_) {
        findingsWindow_ = new FindingsWindow(host_.settingValues().codeEncoding(), &host_.parentWindow());
        connect(findingsWindow_, &FindingsWindow::findingChosen, this, &CounselCommand::showFinding);
    }
    findingsWindow_->showFindings(findings_, project_.procedures);
    findingsWindow_->show();
    findingsWindow_->raise();
    findingsWindow_->activateWindow();  // its keys: arrows, Enter opens
}

// At the finding's line of its section; an orphan FRX file stands in no section.
void CounselCommand::showFinding(std::size_t index) {
    // Rows count from 1, so a row of 0 or less means there is no section to show.
    if (index >= findings_.size() || findings_[index].row <= 0) return;
    const Finding& finding = findings_[index];
    const project::LineMap& lines = project_.procedures.row(finding.row).lines;
    const std::uint32_t first = lines.fileLine(0);
    host_.lists().browsing().showRowAt(finding.row, finding.line > first ? static_cast<int>(finding.line - first) : 0);
}

void CounselCommand::run() {
    CounselWindow progress(&host_.parentWindow());
    std::string report;
    // The callback fills report by reference, because the text is needed again for the report
    // screen. One stamp serves both the run and its report, so their date and time agree.
    const std::optional<std::string> path = runAndSave(progress, counsel::kReportExtension, [&](ByteSink& file) {
        const reports::ReportStamp stamp = reports::CurrentStamp();
        const CounselResult result = RunCounsel(project_, files_, stamp, progress);
        report = CounselReportOf(project_, files_, result, stamp);
        const project::RootedPaths paths = project::ProjectRootedPaths(files_, project_);
        findings_ = CounselFindingsOf(project_, result, index::IndexProject(project_, files_), paths);
        sourceRoot_ = paths.root();
        file.write(CounselFileBytes(report));
    });
    // Without a path there is no saved report, so the command states, report name and report
    // screen stay as they were.
    if (!path) return;
    reportName_ = std::filesystem::path(*path).stem().string();
    host_.applyCommandStates(shell::FindingsMade(host_.commandStates()));
    host_.clientArea().addReportScreen(*path, report);
    listReportScreen(counsel::kProjectWindowItem, counsel::kReportExtension, counsel::kPrintMenu);
}

namespace {

// The project file and the sources its rows were read from.
std::vector<std::string> InputsOf(const project::Project& project) {
    // A set, because many rows share one file; each path is kept once.
    std::set<std::string> inputs = {project.openedPath};
    const std::string folder = project::FolderOf(project.openedPath);
    for (project::RowNumber r = 1; r <= project.procedures.rowCount(); ++r) {
        const std::string file = project::FileOfKey(project.procedures.row(r).key);
        // Rows whose key has no file, and files that do not resolve in the project's folder, add
        // nothing.
        if (!file.empty())
            if (std::optional<std::string> path = project::ResolveInFolder(file, folder)) inputs.insert(*path);
    }
    return {inputs.begin(), inputs.end()};
}

}  // namespace

void CounselCommand::saveFindings() {
    const std::optional<std::string> chosen = dialogs_.saveFile(
        {std::string(counsel::kSaveFindingsTitle), reportName_ + ".sarif", "sarif", std::string(counsel::kFindingsFilter),
         project::FolderOf(project_.openedPath)});
    // A cancelled dialog, a blank name or one with "*" in it ends the command without a message.
    if (!chosen || text::TrimBlanks(*chosen).empty() || text::Contains(*chosen, "*")) return;
    const std::string extension = text::LowerAscii(std::filesystem::path(*chosen).extension().string());
    // "Out.SARIF" is looked up as "sarif". The empty case is handled apart because substr(1) on an
    // empty string throws.
    const std::optional<FindingsFormat> format = FindingsFormatNamed(extension.empty() ? "" : extension.substr(1));
    if (!format) {
        dialogs_.ask({std::string(counsel::kUnknownFindingsFormat), kProgramTitle});
        return;
    }
    // The target is checked against the project's own files first; a failure here skips the write,
    // and either failure reaches the same message below.
    std::optional<Failure> failure = host::OutputOverInput(*chosen, InputsOf(project_));
    if (!failure)
        failure = files_.writeFile(*chosen, FindingsDocument(findings_, *format,
                                                             {{}, project::GitCheckoutHolding(project_.openedPath, files_),
                                                              sourceRoot_}));
    if (failure) dialogs_.ask({failure->message, kProgramTitle});
}

}  // namespace quillbox::analysis
