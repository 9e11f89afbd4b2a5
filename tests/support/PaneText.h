#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

namespace quillbox::testing {

// Shows text in the pane with characters from..to selected.
inline QPlainTextEdit& ShowSelected(QPlainTextEdit& pane, const QString& text, int from, int to) {
    pane.setPlainText(text);
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
    return pane;
}

}  // namespace quillbox::testing
