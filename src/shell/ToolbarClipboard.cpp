/*
 * Moves plain text between a pane's selection and the clipboard; cut and paste share one replacing
 * step, which for a cut inserts nothing.
 */
#include "shell/ToolbarClipboard.h"

#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace quillbox::shell {

namespace {

void ReplaceSelection(QPlainTextEdit& pane, const QString& text) {
    // textCursor() returns a copy: inserting through it edits the document, and setting it back
    // puts the pane's cursor behind the new text.
    QTextCursor cursor = pane.textCursor();
    cursor.insertText(text);
    pane.setTextCursor(cursor);
}

}  // namespace

QString ClipboardText(const host::Clipboard& clipboard) {
    return QString::fromStdString(clipboard.text()).replace("\r\n", "\n");
}

void PutSelectionOnClipboard(const QPlainTextEdit& pane, host::Clipboard& clipboard) {
    clipboard.clear();
    clipboard.setText(pane.textCursor().selection().toPlainText().toStdString());
}

void CutSelection(QPlainTextEdit& pane, host::Clipboard& clipboard) {
    // The copy comes first, because the replacement removes the selection it reads.
    PutSelectionOnClipboard(pane, clipboard);
    ReplaceSelection(pane, QString());
}

void ReplaceSelectionWithClipboard(QPlainTextEdit& pane, const host::Clipboard& clipboard) {
    ReplaceSelection(pane, ClipboardText(clipboard));
}

}  // namespace quillbox::shell
