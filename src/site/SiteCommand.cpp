/*
 * Ties the export menu action to one run: choose a folder, write the site under a progress window,
 * then report a failure or open the start page.
 */
#include "site/SiteCommand.h"

#include "base/NameAndVersion.h"
#include "host/qtkit/CodeEncoding.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/PictureImage.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/ToolHost.h"
#include "site/SitePages.h"
#include "site/SiteWindow.h"

#include <QAction>

#include <filesystem>

namespace quillbox::site {

namespace {

constexpr const char* kChooserTitle = "Export as HTML: the site's folder";

}  // namespace

// The host's parent window owns the command as a QObject child. Host, project and the services are
// kept by reference, so they must outlive it.
SiteCommand::SiteCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services,
                         SiteGatherer gather)
    : QObject(&host.parentWindow()), host_(host),
      project_(project),
      files_(services.files),
      dialogs_(services.dialogs),
      browser_(services.browser),
      gather_(std::move(gather)) {
    connect(&host_.action(shell::menu::kExportHtml), &QAction::triggered, this, [this] { run(); });
}

void SiteCommand::run() {
    const std::optional<std::string> folder = dialogs_.chooseFolder(kChooserTitle);
    // No folder was chosen, so nothing is written or shown.
    if (!folder) return;
    SiteWindow progress(&host_.parentWindow(), host_.settingValues().codeEncoding());
    progress.showOverMainWindow();
    // Declared outside the block because it is read after it; the block ends the wait cursor's
    // object before the message box or the browser comes up.
    std::optional<Failure> failure;
    {
        const host::OverridePointer busy(Qt::WaitCursor);
        const SiteOptions options{*folder, host_.settingValues().codeEncoding().name(), host::PictureAsPng};
        failure = WriteSite(project_, files_, gather_, options, progress);
    }
    progress.hide();
    if (failure) {
        dialogs_.ask({failure->message, kProgramTitle});
        return;
    }
    browser_.openPage((std::filesystem::path(*folder) / kStartPage).string());
}

}  // namespace quillbox::site
