/*
 * Opens the find window on request and shows a chosen hit in a second window. openFindWindow sets
 * the search text and clears the old hits, FindWindow reports a choice through hitChosen, and
 * showHit fetches the code of that row from project_. Both windows are kept and reused once made.
 */
#include "shell/FindCommand.h"

#include "host/qt/WindowOwner.h"
#include "project/Project.h"
#include "shell/FoundTextWindow.h"
#include "shell/MainWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/WindowPlaces.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace quillbox::shell {

FindCommand::FindCommand(MainWindow& window, const project::Project& project, const Services& services)
    : QObject(&window),
      window_(window),
      project_(project),
      clipboard_(services.clipboard),
      dialogs_(services.dialogs) {
    connect(&window, &MainWindow::findRequested, this, &FindCommand::openFindWindow);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &FindCommand::releaseOwnedWindows);
    loadFindWindow();
}

FindWindow& FindCommand::loadFindWindow() {
    // The constructor makes the window through this call, so later calls normally just return it.
    if (!findWindow_) {
        findWindow_ = new FindWindow(project_.procedures, state_, &window_);
        connect(findWindow_, &FindWindow::hitChosen, this, &FindCommand::showHit);
    }
    return *findWindow_;
}

void FindCommand::openFindWindow() {
    QMdiSubWindow* activeChild = window_.mdiArea().currentSubWindow();
    if (activeChild && !qobject_cast<SourceWindow*>(activeChild)) return;  // a child window without a text pane
    FindWindow& find = loadFindWindow();
    const SourceWindow* source = window_.sourceWindows().active();
    // toPlainText gives line breaks as newlines, where selectedText would give paragraph
    // separators. Without a source window or a selection this stays empty, and the search text
    // kept in state_ is used instead.
    const QString selected = source ? source->text().textCursor().selection().toPlainText() : QString();
    find.setSearchText(selected.isEmpty() ? state_.searchText : selected);
    find.clearHits();
    CentreOverMainWindow(find, window_);
    find.show();
    find.raise();
    find.activateWindow();
}

void FindCommand::showHit(project::RowNumber row, const QString& fileName) {
    if (!foundTextWindow_) foundTextWindow_ = new FoundTextWindow(clipboard_, dialogs_, &window_);
    // The row is looked up when the hit is chosen, so its number must still belong to the present
    // rows of project_.
    foundTextWindow_->showHit(fileName, project_.procedures.row(row).code, state_.compared);
}

void FindCommand::releaseOwnedWindows() {
    // The second window is null until a first hit has been chosen.
    for (QWidget* owned : {static_cast<QWidget*>(findWindow_), static_cast<QWidget*>(foundTextWindow_)})
        if (owned) host::SetOwner(*owned, nullptr);
}

}  // namespace quillbox::shell
