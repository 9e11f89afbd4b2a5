/*
 * Carries out the Edit commands on a text pane, with the clipboard work left to the toolbar's
 * functions and the length limits and messages added here. A separate event filter hands the
 * standard edit keys to the menus, so that a key press can arrive at the same commands.
 */
#include "shell/TextPaneEdits.h"

#include "base/NameAndVersion.h"
#include "shell/EditRules.h"
#include "shell/ToolbarClipboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace quillbox::shell {

namespace {

void Tell(host::Dialogs& dialogs, std::string_view message) {
    dialogs.ask({std::string(message), kProgramTitle});
}

// Declines the pane's claim on the edit keys, so the key goes to a menu shortcut.
class EditKeysToMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride before it tries the shortcuts; a widget that accepts it gets
        // the key as ordinary input instead.
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        for (QKeySequence::StandardKey edit :
             {QKeySequence::Undo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll})
            if (key->matches(edit)) {
                // Ignoring the event leaves the shortcut in force, and returning true keeps the
                // pane from seeing the event and accepting it after all.
                event->ignore();
                return true;
            }
        return false;
    }
};

constexpr const char* kRoutedProperty = "editKeysRoutedToMenus";

}  // namespace

void UndoLastEdit(QPlainTextEdit& pane, host::Dialogs& dialogs) {
    if (pane.document()->isUndoAvailable()) pane.undo();
    else Tell(dialogs, kNothingToUndo);
}

void CutToClipboard(QPlainTextEdit& pane, host::Clipboard& clipboard) {
    shell::CutSelection(pane, clipboard);
    pane.setFocus();
}

void CopyToClipboard(QPlainTextEdit& pane, host::Clipboard& clipboard) {
    if (!pane.textCursor().hasSelection()) {
        clipboard.clear();
        return;
    }
    shell::PutSelectionOnClipboard(pane, clipboard);
    pane.setFocus();
}

void PasteFromClipboard(QPlainTextEdit& pane, const host::Clipboard& clipboard, host::Dialogs& dialogs) {
    const auto pasted = static_cast<std::size_t>(shell::ClipboardText(clipboard).size());
    // Qt counts a closing paragraph separator even in an empty document, so 1 is taken off: an
    // empty pane gives 0. A selection about to be replaced still counts towards the whole text.
    const auto wholeText = static_cast<std::size_t>(pane.document()->characterCount() - 1);
    if (!PasteFits(wholeText, pasted)) {
        Tell(dialogs, kPasteTooLong);
        return;
    }
    shell::ReplaceSelectionWithClipboard(pane, clipboard);
    pane.setFocus();
}

void SelectAllText(QPlainTextEdit& pane) {
    pane.setFocus();
    QTextCursor cursor = pane.textCursor();
    const int end = pane.document()->characterCount() - 1;
    cursor.setPosition(0);
    // The anchor stays at 0 while the position moves. The smaller value keeps the position inside
    // the document, as Qt refuses one beyond its end.
    cursor.setPosition(std::min(end, static_cast<int>(kSelectAllLength)), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
}

void RouteEditKeysToMenus(QWidget& pane) {
    // The property marks a pane that already has its filter, so repeated calls install just one.
    if (pane.property(kRoutedProperty).toBool()) return;
    pane.setProperty(kRoutedProperty, true);
    pane.installEventFilter(new EditKeysToMenus(&pane));
}

}  // namespace quillbox::shell
