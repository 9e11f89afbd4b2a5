#include "shell/TextPaneEdits.h"

#include "base/NameAndVersion.h"
#include "shell/EditRules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include <algorithm>

namespace quillbox::shell {

namespace {

QString SelectedText(const QPlainTextEdit& pane) { return pane.textCursor().selection().toPlainText(); }

// Clipboard text with the line ends a pane shows.
QString ClipboardText(const host::Clipboard& clipboard) {
    return QString::fromStdString(clipboard.text()).replace("\r\n", "\n");
}

void ReplaceSelection(QPlainTextEdit& pane, const QString& text) {
    QTextCursor cursor = pane.textCursor();
    cursor.insertText(text);
    pane.setTextCursor(cursor);
}

void Tell(host::Dialogs& dialogs, std::string_view message) {
    dialogs.ask({std::string(message), kProgramTitle});
}

// Declines the pane's claim on the edit keys, so the key goes to a menu shortcut.
class EditKeysToMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        for (QKeySequence::StandardKey edit :
             {QKeySequence::Undo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll})
            if (key->matches(edit)) {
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

void PutSelectionOnClipboard(const QPlainTextEdit& pane, host::Clipboard& clipboard) {
    clipboard.clear();
    clipboard.setText(SelectedText(pane).toStdString());
}

void CutSelection(QPlainTextEdit& pane, host::Clipboard& clipboard) {
    PutSelectionOnClipboard(pane, clipboard);
    ReplaceSelection(pane, QString());
}

void CutToClipboard(QPlainTextEdit& pane, host::Clipboard& clipboard) {
    CutSelection(pane, clipboard);
    pane.setFocus();
}

void CopyToClipboard(QPlainTextEdit& pane, host::Clipboard& clipboard) {
    clipboard.clear();
    const QString selected = SelectedText(pane);
    if (selected.isEmpty()) return;
    clipboard.setText(selected.toStdString());
    pane.setFocus();
}

void ReplaceSelectionWithClipboard(QPlainTextEdit& pane, const host::Clipboard& clipboard) {
    ReplaceSelection(pane, ClipboardText(clipboard));
}

void PasteFromClipboard(QPlainTextEdit& pane, const host::Clipboard& clipboard, host::Dialogs& dialogs) {
    const QString text = ClipboardText(clipboard);
    const auto wholeText = static_cast<std::size_t>(pane.document()->characterCount() - 1);
    if (!PasteFits(wholeText, static_cast<std::size_t>(text.size()))) {
        Tell(dialogs, kPasteTooLong);
        return;
    }
    ReplaceSelection(pane, text);
    pane.setFocus();
}

void SelectAllText(QPlainTextEdit& pane) {
    pane.setFocus();
    QTextCursor cursor = pane.textCursor();
    const int end = pane.document()->characterCount() - 1;
    cursor.setPosition(0);
    cursor.setPosition(std::min(end, static_cast<int>(kSelectAllLength)), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
}

void RouteEditKeysToMenus(QWidget& pane) {
    if (pane.property(kRoutedProperty).toBool()) return;
    pane.setProperty(kRoutedProperty, true);
    pane.installEventFilter(new EditKeysToMenus(&pane));
}

}  // namespace quillbox::shell
