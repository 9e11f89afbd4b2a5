/*
 * Carries out the main window's edit requests on the text pane of the active source window. The
 * constructor ties the undo, cut, copy, paste and select-all signals to lambdas that hand an edit
 * function to onTarget. The pane is looked up at the moment of the request, not when the signal is
 * connected, and without an active source window nothing happens. The lambdas keep references to
 * the clipboard and the dialogs, so both must outlive this object.
 */
#include "shell/EditCommands.h"

#include "shell/MainWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/TextPaneEdits.h"

#include <QMdiArea>
#include <QPlainTextEdit>

namespace quillbox::shell {

EditCommands::EditCommands(MainWindow& window, const Services& services)
    : QObject(&window), window_(window) {
    host::Clipboard& clipboard = services.clipboard;
    host::Dialogs& dialogs = services.dialogs;
    connect(&window, &MainWindow::undoRequested, this,
            [this, &dialogs] { onTarget([&](QPlainTextEdit& pane) { UndoLastEdit(pane, dialogs); }); });
    connect(&window, &MainWindow::cutRequested, this,
            [this, &clipboard] { onTarget([&](QPlainTextEdit& pane) { CutToClipboard(pane, clipboard); }); });
    connect(&window, &MainWindow::copyRequested, this,
            [this, &clipboard] { onTarget([&](QPlainTextEdit& pane) { CopyToClipboard(pane, clipboard); }); });
    connect(&window, &MainWindow::pasteRequested, this, [this, &clipboard, &dialogs] {
        onTarget([&](QPlainTextEdit& pane) { PasteFromClipboard(pane, clipboard, dialogs); });
    });
    connect(&window, &MainWindow::selectAllRequested, this, [this] { onTarget(SelectAllText); });
    // A source pane gets the focus only in the active child window.
    connect(&window.mdiArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* activated) {
        // The cast gives null for a child window of another kind, and also for the null that Qt
        // sends when no child is active.
        if (auto* source = qobject_cast<SourceWindow*>(activated)) RouteEditKeysToMenus(source->text());
    });
}

template <typename Edit>
void EditCommands::onTarget(Edit edit) {
    if (SourceWindow* active = window_.sourceWindows().active()) edit(active->text());
}

}  // namespace quillbox::shell
