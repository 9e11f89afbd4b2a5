/*
 * Runs the source listing from two triggers, the menu action and the project window's print
 * request. Both ask the same question and, on Yes, reach print, which gathers the stored options
 * and the project's items into one job. It then opens a document, prints into it while the status
 * window shows, and reports the outcome once that window is gone.
 */
#include "printing/ListingCommand.h"

#include "host/qt/PrintDestination.h"
#include "printing/ListingTexts.h"
#include "printing/ListingWindow.h"
#include "printing/PrintOptions.h"
#include "printing/SourceListing.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "reports/ReportFile.h"
#include "shell/ProjectItems.h"
#include "shell/SettingValues.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"

#include <QAction>

#include <algorithm>
#include <string>

namespace quillbox::printing {

namespace {

// The hourglass on the main window while a run prints; the status window keeps its arrow.
class BusyPointer {
public:
    // Tied to scope, so every way out of print, the early return included, restores the pointer.
    explicit BusyPointer(QWidget& window) : window_(window) { window_.setCursor(Qt::WaitCursor); }
    ~BusyPointer() { window_.unsetCursor(); }

private:
    QWidget& window_;
};

std::vector<FileListEntry> FileList(const std::vector<shell::ProjectItems::Item>& items) {
    std::vector<FileListEntry> list;
    for (const shell::ProjectItems::Item& item : items) list.push_back({item.text, item.selected, item.source});
    return list;
}

}  // namespace

ListingCommand::ListingCommand(shell::ToolHost& host, const project::Project& project, host::SettingsStore& settings,
                               host::Dialogs& dialogs, host::PrintDestination& destination, reports::PrintState& state)
    : QObject(&host.parentWindow()), host_(host), project_(project), settings_(settings), dialogs_(dialogs),
      destination_(destination), state_(state) {
    connect(&host.action(listing::kMenuItem), &QAction::triggered, this, [this] {
        if (host_.confirm(listing::kQuestion, listing::kQuestionTitle)) print(false);
    });
    connect(&host.events(), &shell::ToolEvents::printCodeRequested, this, [this] {
        // A selection holding only report screens counts as no selection: nothing is asked and
        // nothing prints.
        const auto items = host_.projectItems().items();
        const bool fileSelected = std::any_of(items.begin(), items.end(), [](const auto& item) {
            return item.selected && !item.reportScreen;
        });
        if (fileSelected && host_.confirm(listing::kQuestion, listing::kQuestionTitle)) print(true);
    });
}

// PROJECT-listing.pdf beside the project, once one is open.
std::unique_ptr<host::PrintDocument> ListingCommand::beginDocument(std::optional<host::Orientation> orientation) {
    const std::string& opened = project_.openedPath;
    const host::CodeEncoding& encoding = host_.settingValues().codeEncoding();
    // With no project path there is no folder to name and no report name to derive, so the fixed
    // document name serves for both name and title.
    if (opened.empty())
        return destination_.begin(encoding, listing::kDocumentName,
                                  ListingTitle(project_.info.title, listing::kDocumentName), {}, orientation);
    return destination_.begin(encoding, reports::ReportName(host_.projectCaption(), opened) + "-listing",
                              ListingTitle(project_.info.title, opened), project::FolderOf(opened), orientation);
}

void ListingCommand::print(bool selectedFilesOnly) {
    const BusyPointer busy(host_.parentWindow());
    ListingJob job{project_, LoadPrintOptions(settings_), FileList(host_.projectItems().items())};
    // Changes this job's options only; the settings store keeps its value, so the next run from
    // the menu follows the stored choice again.
    if (selectedFilesOnly) job.options.selectedPrint = 1;
    std::unique_ptr<host::PrintDocument> document = beginDocument(ListingOrientation(job.options));
    // Without a document the run ends before the status window appears, and no outcome is told.
    if (!document) return;
    {
        // The inner block destroys the window before the outcome is told. The window goes in
        // twice, once as the progress display and once as the event pump.
        ListingWindow window(&host_.parentWindow(), host_.settingValues().codeEncoding(), dialogs_);
        window.showOverMainWindow();
        PrintSourceListing(document->surface(), state_, job, window, window);
    }
    destination_.tellOutcome(*document);
}

}  // namespace quillbox::printing
