#pragma once

#include "host/Clipboard.h"
#include "host/Dialogs.h"

class QPlainTextEdit;
class QWidget;

namespace quillbox::shell {

// The Edit commands on one text pane, as the Edit menus give them: each leaves the
// focus in the pane. Lengths count the characters of the shown text.
void UndoLastEdit(QPlainTextEdit& pane, host::Dialogs& dialogs);
void CutToClipboard(QPlainTextEdit& pane, host::Clipboard& clipboard);
// With nothing selected the clipboard is left empty.
void CopyToClipboard(QPlainTextEdit& pane, host::Clipboard& clipboard);
// Refused with a message when the whole text and the clipboard text together would
// reach the paste limit.
void PasteFromClipboard(QPlainTextEdit& pane, const host::Clipboard& clipboard, host::Dialogs& dialogs);
void SelectAllText(QPlainTextEdit& pane);

// Makes the standard edit keys (Ctrl+X, Ctrl+C, Ctrl+V ...) typed in the pane reach the
// menu items that carry them as shortcuts, instead of the pane's own clipboard handling.
void RouteEditKeysToMenus(QWidget& pane);

}  // namespace quillbox::shell
