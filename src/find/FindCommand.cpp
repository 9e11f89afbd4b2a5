/*
 * Ties the find window, the found-text window and the repeat-search commands together through
 * state_. The find window is given that state, and the repeat search and the found-text window
 * read the searched text from it, so a search can be repeated after the find window has gone. Both
 * windows are created on demand and held by QPointer, which turns null when a window is deleted.
 */
#include "find/FindCommand.h"

#include "host/qtkit/WindowOwner.h"
#include "project/Project.h"
#include "find/FoundTextWindow.h"
#include "shell/ClientArea.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/SourceWindow.h"
#include "shell/ToolHost.h"
#include "shell/WindowPlaces.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace quillbox::find {
namespace {

enum class PaneSearch { Found, Wrapped, NotFound };

// Selects the next (or previous) occurrence after (before) the cursor, going on from the
// other end of the text when there is none on this side.
PaneSearch FindInPane(QPlainTextEdit& pane, const QString& text, bool exact, bool backward) {
    QTextDocument::FindFlags flags;
    if (exact) flags |= QTextDocument::FindCaseSensitively;
    if (backward) flags |= QTextDocument::FindBackward;
    // Qt searches on from the end of a selection, or backward from its start, so the occurrence
    // selected by the previous call is not found again at once.
    QTextCursor found = pane.document()->find(text, pane.textCursor(), flags);
    PaneSearch result = PaneSearch::Found;
    // The second search covers the whole text, so a sole occurrence that is already selected is
    // found again and reported as Wrapped.
    if (found.isNull()) {
        QTextCursor otherEnd(pane.document());
        otherEnd.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        found = pane.document()->find(text, otherEnd, flags);
        result = PaneSearch::Wrapped;
    }
    // The pane's cursor and selection are left alone when nothing matches.
    if (found.isNull()) return PaneSearch::NotFound;
    pane.setTextCursor(found);
    return result;
}

}  // namespace

FindCommand::FindCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services)
    : QObject(&host.parentWindow()),
      host_(host),
      project_(project),
      clipboard_(services.clipboard),
      dialogs_(services.dialogs) {
    connect(&host.action(shell::menu::kFind), &QAction::triggered, this, &FindCommand::openFindWindow);
    connect(&host.action(shell::menu::kFindNext), &QAction::triggered, this, [this] { findAgain(false); });
    connect(&host.action(shell::menu::kFindPrevious), &QAction::triggered, this, [this] { findAgain(true); });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &FindCommand::releaseOwnedWindows);
    loadFindWindow();
}

// Safe to call at any time: an existing window is reused, and a new one gets its own hitChosen
// connection.
FindWindow& FindCommand::loadFindWindow() {
    if (!findWindow_) {
        findWindow_ = new FindWindow(project_.procedures, host_.settingValues().codeEncoding(), state_, &host_.parentWindow());
        connect(findWindow_, &FindWindow::hitChosen, this, &FindCommand::showHit);
    }
    return *findWindow_;
}

void FindCommand::openFindWindow() {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (host_.clientArea().activeChild() && !source) return;  // a child window without a text pane
    FindWindow& find = loadFindWindow();
    const QString selected = source ? source->text().textCursor().selection().toPlainText() : QString();
    // Selected text in the source pane takes precedence; without a selection, or with no child
    // window open, the last search text is offered.
    find.setSearchText(selected.isEmpty() ? state_.searchText : selected);
    find.clearHits();
    shell::CentreOverMainWindow(find, host_.parentWindow());
    find.show();
    find.raise();
    find.activateWindow();
}

// The row number indexes the project's procedure table, whose code is shown. The encoding is read
// only when the window is created.
void FindCommand::showHit(project::RowNumber row, const QString& fileName) {
    if (!foundTextWindow_)
        foundTextWindow_ = new FoundTextWindow(host_.settingValues().codeEncoding(), clipboard_, dialogs_, &host_.parentWindow());
    foundTextWindow_->showHit(fileName, project_.procedures.row(row).code, state_.searched);
}

// Does nothing without an active source pane or when the last searched text is blank.
void FindCommand::findAgain(bool backward) {
    shell::SourceWindow* source = host_.clientArea().activeSource();
    const QString text = state_.searched.trimmed();
    if (!source || text.isEmpty()) return;
    switch (FindInPane(source->text(), text, state_.exact, backward)) {
        // An empty note replaces an earlier message about wrapping or a failed search.
        case PaneSearch::Found: return host_.showStatusNote({});
        case PaneSearch::Wrapped:
            return host_.showStatusNote(backward ? "Search went on from the end" : "Search went on from the start");
        case PaneSearch::NotFound: return host_.showStatusNote("\"" + text.toStdString() + "\" not found");
    }
}

// Runs when the application is about to quit. Either window may be missing, hence the null check;
// the casts give the list one element type.
void FindCommand::releaseOwnedWindows() {
    for (QWidget* owned : {static_cast<QWidget*>(findWindow_), static_cast<QWidget*>(foundTextWindow_)})
        if (owned) host::SetOwner(*owned, nullptr);
}

}  // namespace quillbox::find
