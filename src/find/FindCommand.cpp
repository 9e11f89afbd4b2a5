/*
 * Runs Find, Find Next and Find Previous for the main window. The find window and this command
 * share state_: a search there leaves its text and rows in it, and findAgain reads them to step
 * through the places found across the project. The places are worked out on first need and kept
 * until a new search or another project drops them. Without any such place, or on a report, the
 * search stays within the text of the active pane. The outcome goes to the status note.
 */
#include "find/FindCommand.h"

#include "host/qtkit/WindowOwner.h"
#include "project/Project.h"
#include "find/FoundTextWindow.h"
#include "shell/ClientArea.h"
#include "shell/CodeBrowsing.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/SourceWindow.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"
#include "shell/ToolbarLists.h"
#include "find/TypedSearch.h"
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
    // Qt searches on from the end of a selection, or backward from its start, so an occurrence
    // that is already selected is not found again at once.
    QTextCursor found = pane.document()->find(text, pane.textCursor(), flags);
    PaneSearch result = PaneSearch::Found;
    if (found.isNull()) {
        // The second search covers the whole text, not just the part before the cursor. A sole
        // occurrence that is already selected is therefore found again and reported as Wrapped.
        QTextCursor otherEnd(pane.document());
        otherEnd.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        found = pane.document()->find(text, otherEnd, flags);
        result = PaneSearch::Wrapped;
    }
    // The pane keeps its cursor and selection when nothing is found.
    if (found.isNull()) return PaneSearch::NotFound;
    pane.setTextCursor(found);
    return result;
}

std::string WrapNote(bool backward) {
    return backward ? "Search went on from the end" : "Search went on from the start";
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
    // The rows of the old project mean nothing in the new one.
    connect(&host.events(), &shell::ToolEvents::projectChanged, this, [this] {
        // The searched text stays, so Find Next still works after this: with no rows there are no
        // places, and findAgain turns to the active pane.
        state_.foundRows.clear();
        foundPlaces_.reset();
    });
    loadFindWindow();
}

FindWindow& FindCommand::loadFindWindow() {
    if (!findWindow_) {
        findWindow_ = new FindWindow(project_.procedures, host_.settingValues().codeEncoding(), state_, &host_.parentWindow());
        connect(findWindow_, &FindWindow::hitChosen, this, &FindCommand::showHit);
        // A new search changes the rows and the text the places were made from; they are made
        // again at the next Find Next or Find Previous.
        connect(findWindow_, &FindWindow::searched, this, [this] { foundPlaces_.reset(); });
    }
    return *findWindow_;
}

void FindCommand::openFindWindow() {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (host_.clientArea().activeChild() && !source) return;  // a child window without a text pane
    FindWindow& find = loadFindWindow();
    const QString selected = source ? source->text().textCursor().selection().toPlainText() : QString();
    // A selection in the source takes the place of the last search text; without one the last text
    // comes back.
    find.setSearchText(selected.isEmpty() ? state_.searchText : selected);
    find.clearHits();
    shell::CentreOverMainWindow(find, host_.parentWindow());
    find.show();
    find.raise();
    find.activateWindow();
}

void FindCommand::showHit(project::RowNumber row, const QString& fileName) {
    // The window is made at the first hit and used again for later ones, so each new hit replaces
    // the one shown.
    if (!foundTextWindow_)
        foundTextWindow_ = new FoundTextWindow(host_.settingValues().codeEncoding(), clipboard_, dialogs_, &host_.parentWindow());
    const project::ProcedureRow& found = project_.procedures.row(row);
    foundTextWindow_->showHit(fileName, found.code, found.lines, state_.searched);
}

void FindCommand::findAgain(bool backward) {
    // With nothing searched yet, or only blanks, there is nothing to repeat.
    if (state_.searched.trimmed().isEmpty()) return;
    // A report holds none of the places the project search found.
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (foundPlaces().empty() || (source && source->isReportScreen())) return findAgainInPane(backward);
    stepThroughFoundPlaces(backward);
}

void FindCommand::findAgainInPane(bool backward) {
    shell::SourceWindow* source = host_.clientArea().activeSource();
    const QString text = state_.searched.trimmed();
    if (!source) return;
    switch (FindInPane(source->text(), text, state_.exact, backward)) {
        case PaneSearch::Found: return host_.showStatusNote({});
        case PaneSearch::Wrapped: return host_.showStatusNote(WrapNote(backward));
        case PaneSearch::NotFound: return host_.showStatusNote("\"" + text.toStdString() + "\" not found");
    }
}

const std::vector<FoundPlace>& FindCommand::foundPlaces() {
    // An unset value means not worked out yet, while an empty list means that the search has no
    // places. Keeping the two apart saves going through the rows again at each step. The places
    // follow the order of foundRows and, within a row, the order in which TypedOccurrences gives
    // them.
    if (!foundPlaces_) {
        foundPlaces_.emplace();
        const host::CodeEncoding& encoding = host_.settingValues().codeEncoding();
        for (const project::RowNumber row : state_.foundRows)
            for (const ShownSpan& span :
                 TypedOccurrences(encoding, project_.procedures.row(row).code, state_.searched, state_.searchedExact))
                foundPlaces_->push_back({row, span});
    }
    return *foundPlaces_;
}

PanePosition FindCommand::activePanePosition() const {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    const std::optional<project::RowNumber> row = host_.lists().browsing().shownSection();
    // Without a source window or a shown section there is no place to go on from, and the step
    // gets an empty position.
    if (!source || !row) return {};
    const QTextCursor cursor = source->text().textCursor();
    return {*row, static_cast<std::size_t>(cursor.selectionStart()), static_cast<std::size_t>(cursor.selectionEnd())};
}

void FindCommand::stepThroughFoundPlaces(bool backward) {
    const std::vector<FoundPlace>& places = foundPlaces();
    // The position has to be read before showRowAt below changes what the pane shows. The result
    // is used unchecked, which relies on findAgain coming here only with at least one place.
    const PlaceStep step = *StepThroughPlaces(places, activePanePosition(), backward);
    const FoundPlace& place = places[step.index];
    host_.lists().browsing().showRowAt(place.row, 0);
    // The active source is asked for only after the row is shown, because the spans count from the
    // start of that row's text.
    if (shell::SourceWindow* source = host_.clientArea().activeSource()) {
        QPlainTextEdit& pane = source->text();
        QTextCursor cursor(pane.document());
        // The first call sets the anchor and the second stretches the selection: start 10 and
        // length 4 select positions 10 to 14. The next step reads this selection back through
        // activePanePosition and goes on from it.
        cursor.setPosition(static_cast<int>(place.span.start));
        cursor.setPosition(static_cast<int>(place.span.start + place.span.length), QTextCursor::KeepAnchor);
        pane.setTextCursor(cursor);
        pane.centerCursor();
    }
    // The index counts from 0, so index 2 among 7 places reads "Found place 3 of 7".
    const std::string count = std::to_string(step.index + 1) + " of " + std::to_string(places.size());
    host_.showStatusNote(step.wrapped ? WrapNote(backward) + " (" + count + ")" : "Found place " + count);
}

void FindCommand::releaseOwnedWindows() {
    // The window for hits may never have been made, so a null pointer is passed over.
    for (QWidget* owned : {static_cast<QWidget*>(findWindow_), static_cast<QWidget*>(foundTextWindow_)})
        if (owned) host::SetOwner(*owned, nullptr);
}

}  // namespace quillbox::find
