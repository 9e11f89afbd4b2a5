/*
 * Prints the open report screens when an action is triggered. run() takes the caption and text of
 * each source window, lets ReportTextsToPrint choose among them, and hands the chosen texts to
 * PrintReports, which calls back for one surface per text. The documents behind those surfaces are
 * collected on the way, so that their outcomes are told only after the printing has ended.
 */
#include "reports/ReportPrintCommand.h"

#include "base/NameAndVersion.h"
#include "host/Dialogs.h"
#include "host/qt/PrintDestination.h"
#include "host/qt/RepaintPump.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "reports/ReportFile.h"
#include "shell/ClientArea.h"
#include "shell/SettingValues.h"
#include "shell/SourceWindow.h"
#include "shell/ToolHost.h"

#include <QAction>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

namespace quillbox::reports {

ReportPrintCommand::ReportPrintCommand(shell::ToolHost& host, const project::Project& project,
                                       host::Dialogs& dialogs, host::PrintDestination& destination,
                                       PrintState& state, const ReportPrintKind& kind, std::string_view printItem)
    : QObject(&host.parentWindow()), host_(host), project_(project), dialogs_(dialogs), destination_(destination),
      state_(state), kind_(kind) {
    connect(&host.action(printItem), &QAction::triggered, this, &ReportPrintCommand::run);
}

void ReportPrintCommand::run() {
    // The chosen texts are views into these strings, so the vector must stay alive and unchanged
    // until PrintReports has returned.
    std::vector<OpenWindow> windows;
    for (const shell::SourceWindow* window : host_.clientArea().sourceWindows())
        windows.push_back(
            {window->caption(), host::Utf8CodeOfShown(window->text().toPlainText()), !window->isReportScreen()});
    const std::vector<std::string_view> texts = ReportTextsToPrint(kind_, windows);
    if (texts.empty()) {
        dialogs_.ask({"No report window is open, so there is nothing to print.", kProgramTitle});
        return;
    }
    const std::string documentName =
        ReportName(host_.projectCaption(), project_.openedPath) + std::string(kind_.extension);
    const std::string title = std::string(kind_.headerLead) + project_.info.title;
    // PrintReports gets bare surface pointers, so the documents are owned here; the vector may
    // grow without moving a document.
    std::vector<std::unique_ptr<host::PrintDocument>> documents;
    {
        // Leaving this scope destroys the wait pointer and the pump before the outcomes are told.
        const host::OverridePointer busy(Qt::WaitCursor);
        host::RepaintPump pump;
        PrintReports(kind_, project_.info.title, texts, state_, [&]() -> host::PrintSurface* {
            std::unique_ptr<host::PrintDocument> document =
                destination_.begin(host_.settingValues().codeEncoding(), documentName, title,
                                   project::FolderOf(project_.openedPath));
            // A null surface makes PrintReports stop; documents begun earlier stay in the list and
            // still have their outcome told.
            if (!document) return nullptr;
            documents.push_back(std::move(document));
            return &documents.back()->surface();
        }, pump);
    }
    for (const auto& document : documents) destination_.tellOutcome(*document);
}

}  // namespace quillbox::reports
