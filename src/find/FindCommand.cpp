#include "find/FindCommand.h"

#include "host/qtkit/WindowOwner.h"
#include "project/Project.h"
#include "find/FoundTextWindow.h"
#include "shell/MenuNames.h"
#include "shell/SourceWindow.h"
#include "shell/ToolHost.h"
#include "shell/WindowPlaces.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace quillbox::find {

FindCommand::FindCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services)
    : QObject(&host.parentWindow()),
      host_(host),
      project_(project),
      clipboard_(services.clipboard),
      dialogs_(services.dialogs) {
    connect(&host.action(shell::menu::kFind), &QAction::triggered, this, &FindCommand::openFindWindow);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &FindCommand::releaseOwnedWindows);
    loadFindWindow();
}

FindWindow& FindCommand::loadFindWindow() {
    if (!findWindow_) {
        findWindow_ = new FindWindow(project_.procedures, state_, &host_.parentWindow());
        connect(findWindow_, &FindWindow::hitChosen, this, &FindCommand::showHit);
    }
    return *findWindow_;
}

void FindCommand::openFindWindow() {
    const shell::SourceWindow* source = host_.activeSourceWindow();
    if (host_.activeChildWindow() && !source) return;  // a child window without a text pane
    FindWindow& find = loadFindWindow();
    const QString selected = source ? source->text().textCursor().selection().toPlainText() : QString();
    find.setSearchText(selected.isEmpty() ? state_.searchText : selected);
    find.clearHits();
    shell::CentreOverMainWindow(find, host_.parentWindow());
    find.show();
    find.raise();
    find.activateWindow();
}

void FindCommand::showHit(project::RowNumber row, const QString& fileName) {
    if (!foundTextWindow_) foundTextWindow_ = new FoundTextWindow(clipboard_, dialogs_, &host_.parentWindow());
    foundTextWindow_->showHit(fileName, project_.procedures.row(row).code, state_.searched);
}

void FindCommand::releaseOwnedWindows() {
    for (QWidget* owned : {static_cast<QWidget*>(findWindow_), static_cast<QWidget*>(foundTextWindow_)})
        if (owned) host::SetOwner(*owned, nullptr);
}

}  // namespace quillbox::find
