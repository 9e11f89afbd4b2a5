#pragma once

#include "host/Clipboard.h"

#include <QString>

class QPlainTextEdit;

namespace quillbox::shell {

// The toolbar's Copy, Cut and Paste on a text pane: the focus stays where it is, an empty
// selection is put on the clipboard as well, and a paste is not checked against a limit.
void PutSelectionOnClipboard(const QPlainTextEdit& pane, host::Clipboard& clipboard);
void CutSelection(QPlainTextEdit& pane, host::Clipboard& clipboard);
void ReplaceSelectionWithClipboard(QPlainTextEdit& pane, const host::Clipboard& clipboard);

// Clipboard text with the line ends a pane shows.
QString ClipboardText(const host::Clipboard& clipboard);

}  // namespace quillbox::shell
