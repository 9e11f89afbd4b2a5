#pragma once

#include "host/Clipboard.h"
#include "host/Dialogs.h"
#include "project/LineMap.h"

#include <QDialog>

#include <string_view>

class QPlainTextEdit;

namespace quillbox::shell {
class CodePane;
}

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::find {

// Form6, the "Found text" window: the code text of one hit with the hit's first
// occurrence selected. A tool window owned by the main window; hiding keeps its text.
// Its Edit menu works on its own text pane.
class FoundTextWindow : public QDialog {
    Q_OBJECT
public:
    // Code shows, and the searched text is found, in the encoding.
    FoundTextWindow(const host::CodeEncoding& encoding, host::Clipboard& clipboard, host::Dialogs& dialogs,
                    QWidget* mainWindow);

    QPlainTextEdit& text() const;

    // Shows the code text of a hit in fileName, coloured and numbered with its file lines,
    // selects the first occurrence of the searched text (ignoring letter case) and scrolls
    // its line to 14 lines below the top, from the line's start.
    void showHit(const QString& fileName, std::string_view code, project::LineMap fileLines, const QString& searched);

private:
    void buildMenus(host::Clipboard& clipboard, host::Dialogs& dialogs);

    const host::CodeEncoding& encoding_;
    shell::CodePane* text1_;
};

}  // namespace quillbox::find
