/*
 * Connects the edit menu items to functions that work on a text pane. An item's handler looks up
 * the active source window when triggered, so nothing needs reconnecting as windows open, close or
 * change places.
 */
#include "edit/EditCommands.h"

#include "shell/ClientArea.h"
#include "shell/MenuNames.h"
#include "shell/SourceWindow.h"
#include "shell/TextPaneEdits.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"

#include <QAction>
#include <QPlainTextEdit>

namespace quillbox::edit {

// The main window is the QObject parent and deletes this object. The handlers hold the clipboard
// and dialogs by reference, so both services must outlive it.
EditCommands::EditCommands(shell::ToolHost& host, const shell::Services& services) : QObject(&host.parentWindow()), host_(host) {
    host::Clipboard& clipboard = services.clipboard;
    host::Dialogs& dialogs = services.dialogs;
    onItems({shell::menu::kUndo}, [&dialogs](QPlainTextEdit& pane) { shell::UndoLastEdit(pane, dialogs); });
    onItems({shell::menu::kCut, shell::menu::kTextCut},
            [&clipboard](QPlainTextEdit& pane) { shell::CutToClipboard(pane, clipboard); });
    onItems({shell::menu::kCopy, shell::menu::kTextCopy},
            [&clipboard](QPlainTextEdit& pane) { shell::CopyToClipboard(pane, clipboard); });
    onItems({shell::menu::kPaste, shell::menu::kTextPaste},
            [&clipboard, &dialogs](QPlainTextEdit& pane) { shell::PasteFromClipboard(pane, clipboard, dialogs); });
    onItems({shell::menu::kSelectAll, shell::menu::kTextSelectAll}, shell::SelectAllText);
    // A source pane gets the focus only in the active child window.
    connect(&host.events(), &shell::ToolEvents::sourceWindowActivated, this,
            [](shell::SourceWindow* source) { shell::RouteEditKeysToMenus(source->text()); });
}

template <typename Edit>
void EditCommands::onItems(std::initializer_list<const char*> items, Edit edit) {
    // Each connection keeps its own copy of the edit. Having this object as context ends the
    // connections when it is destroyed, which matters because the handler reads host_ through it.
    for (const char* item : items)
        connect(&host_.action(item), &QAction::triggered, this, [this, edit] {
            if (shell::SourceWindow* active = host_.clientArea().activeSource()) edit(active->text());
        });
}

}  // namespace quillbox::edit
